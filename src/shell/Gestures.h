#pragma once

#include "platform/Callbacks.h"

#include <QPointF>

class Shell;

/// Reads presses, releases and the wheel as drags, swipes and pulls on the side menu.
class Gestures {
public:
    explicit Gestures(Shell& shell) : shell(shell) {}

    void startScroll();
    void stopScroll();
    void turnWheel(QPointF distance);

    Signal<> swipedLeft;
    Signal<> swipedRight;

private:
    bool isPageFree() const;
    bool isInMenuZone(QPointF point) const;
    void pullMenu(QPointF release);
    void swipe(QPointF travel);

    Shell& shell;
    QPointF start;
    bool isUnderWay = false;
    bool menuZone = false; ///< The press was in the left tenth of the screen.
};
