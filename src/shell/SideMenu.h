#pragma once

#include "shell/Layers.h"
#include "shell/Surface.h"

#include <QImage>

class Scroller;
struct Device;

/// The menu that slides in from the left, over a blurred picture of the page. It is hidden until
/// the start-up ends.
class SideMenu {
public:
    SideMenu(Ui& ui, Layers& layers, Scroller& scroller, const Device& device);

    void showMenu() { menuShowed = !menuShowed; }
    void hideMenu() { menuShowed = false; }
    /// Lights up the items that need a signed-in player.
    void enableAccountItems();
    void relabel();
    /// From 0, hidden, to 1, fully out.
    qreal openness() const { return (menuWidth + menu.x()) / menuWidth; }
    bool step();

    bool menuShowed = false; ///< Wanted open.
    Node& menu;
    Button& menuP5; ///< Friends.
    Button& menuP1; ///< Help.
    Button& menuP2; ///< About.
    Button& menuP4; ///< Settings.
    Button& menuExit;

private:
    void arrangeItems();
    bool slide();
    void showBackdrop(qreal openness);
    void hideBackdrop();
    void photographPage();
    const QImage& blurredPage(const QRectF& area);

    Ui& ui;
    Scroller& scroller;
    Node& menuBtZone; ///< Keeps presses at the left edge from the page.
    Node& menuBgScr;
    Node& menuBg;
    qreal menuWidth;
    QImage photo; ///< The blurred page of the last opening...
    QRectF photoArea;
    quint64 photoRevision = 0; ///< ...and the content's revision then.
};
