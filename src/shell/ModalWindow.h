#pragma once

#include "shell/Column.h"

class Scroller;

/// A panel over the dimmed page. It is a child of the page, stays in view, fades in and out, and
/// closes on a tap outside the panel. A panel taller than the view is scaled down to fit.
class ModalWindow {
public:
    ModalWindow(Ui& ui, Scroller& scroller, QString name);

    /// Starts the window, empty and invisible; the caller fills the column and calls `init`.
    Column create();
    /// `footer` is the room to keep free at the bottom of the view.
    void init(Rgb panelColor, qreal footer = 0);
    void close() { showed = false; }
    void remove();
    bool step();

    bool isShown() const { return showed; }
    /// The whole window, which covers the view; null while there is none.
    Node* node() const { return window; }
    /// One of the caller's children.
    template <class T = Node>
    T* child(const QString& childName) const
    {
        return window ? body->child<T>(childName) : nullptr;
    }

private:
    Ui& ui;
    Scroller& scroller;
    QString name;
    Node* window = nullptr;
    Node* body = nullptr;
    bool showed = false;
};
