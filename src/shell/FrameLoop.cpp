/*
 * Gives the clock a function that advances the shell's moving parts by one frame and reports
 * whether anything moved. The parts step first; the overlay and zoom buttons, which belong to the
 * scrolled content, are then placed against the visible area so that they seem to stand still.
 */
#include "shell/FrameLoop.h"

#include "platform/Stage.h"
#include "shell/Shell.h"

void FrameLoop::start()
{
    shell.clock.setFrameLoop(*this, [this] { return animation(); });
}

bool FrameLoop::animation()
{
    bool moved = shell.pageSwitch.step();
    // `|=` runs each step even if an earlier one moved; `||` would freeze the later parts
    // meanwhile.
    moved |= shell.statusBar.step();
    moved |= shell.devLogs.step();
    moved |= shell.sections.step();
    moved |= shell.scroller.step(shell.platform.stage.pointer());
    moved |= shell.sideMenu.step();
    moved |= shell.notices.step();
    moved |= shell.windows.step();
    moved |= pinNextOverlay();
    // Not counted as movement, as the buttons merely follow the view. It comes after the
    // scroller's step to use this frame's position.
    pinZoomButtons();
    return moved;
}

bool FrameLoop::pinNextOverlay()
{
    Node* overlay = shell.content.child("ans_next");
    if (!overlay || !overlay->visible())
        return false;
    overlay->setPos(shell.scroller.scrollR.topLeft().toPoint());
    return overlay->fadeTowards(1, 0.05);
}

void FrameLoop::pinZoomButtons()
{
    if (!shell.pageSwitch.isShown(PageId::TournPage))
        return;
    Node* zoomIn = shell.content.child("bt_p");
    Node* zoomOut = shell.content.child("bt_m");
    if (!zoomIn || !zoomOut)
        return;
    const QRectF view = shell.scroller.scrollR.toRect();
    const qreal PADDING = shell.layout.PADDING;
    // Half a padding to the right of the centre, so that the gap between the two buttons lies over
    // the middle of the view.
    zoomOut->setPos(view.center().x() + PADDING / 2,
                    view.bottom() - zoomOut->height() - 2 * PADDING);
    placeBefore(*zoomIn, *zoomOut, PADDING);
}
