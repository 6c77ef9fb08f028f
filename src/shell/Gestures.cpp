/*
 * Turns a press and its release into a scroll drag, an opening or closing of the side menu, or a
 * swipe signal. startScroll stores where the press began and whether it counts, and starts a drag
 * if the page is free; stopScroll ends the drag and compares the release with the stored point.
 * Swipes and menu moves cancel the stage's click, so that the release doesn't also tap something.
 */
#include "shell/Gestures.h"

#include "platform/Stage.h"
#include "shell/Shell.h"

namespace {

constexpr qreal swipeShare = 0.2;

} // namespace

void Gestures::startScroll()
{
    isUnderWay = !shell.reconnectScreen.isShown() && !shell.loadingScreen.isShown();
    if (!isUnderWay)
        return;
    start = shell.platform.stage.pointer();
    // With the menu open the flag keeps its earlier value; stopScroll looks at the open menu
    // first.
    if (!shell.sideMenu.menuShowed)
        menuZone = isInMenuZone(start);
    if (!menuZone && isPageFree())
        return shell.scroller.startDrag(start);

    const auto word = [](bool flag) { return QLatin1String(flag ? "true" : "false"); };
    shell.logs.traceE(QString("try scroll %1 (%2,%3,%4,%5)")
                          .arg(int(shell.pageSwitch.curPage))
                          .arg(word(menuZone), word(shell.sideMenu.menuShowed),
                               word(shell.windows.win.isShown()),
                               word(shell.windows.win2.isShown())));
}

void Gestures::stopScroll()
{
    shell.scroller.endDrag();
    // Clears the flag while reading it, so a release without a counted press stops here, after the
    // drag has been ended.
    if (!std::exchange(isUnderWay, false))
        return;
    const QPointF release = shell.platform.stage.pointer();
    if (shell.sideMenu.menuShowed) {
        // Leftward travel is positive here: on a screen 400 wide, from 300 to 210 is 90, more than
        // the 80 needed, and closes the menu.
        if (start.x() - release.x() > swipeShare * shell.layout.appW) {
            menuZone = false;
            shell.sideMenu.hideMenu();
            shell.platform.stage.cancelClick();
        }
    } else if (menuZone && shell.platform.device.hasBackKey()) {
        pullMenu(release);
    } else if (shell.sideMenu.openness() < 0.5) {
        // A press in the menu zone gets here too if the device has no back key. A menu still at
        // least half open blocks the swipe.
        swipe(release - start);
    }
}

void Gestures::turnWheel(QPointF distance)
{
    if (isPageFree())
        shell.scroller.glideBy(distance);
}

bool Gestures::isPageFree() const
{
    return !shell.sideMenu.menuShowed && !shell.windows.isAnyShown()
           && !shell.reconnectScreen.isShown();
}

bool Gestures::isInMenuZone(QPointF point) const
{
    return point.x() < 0.1 * shell.layout.appW;
}

void Gestures::pullMenu(QPointF release)
{
    // The pull must end outside the zone where it began; a shorter one opens nothing.
    if (isInMenuZone(release) || shell.isMoveUnderWay())
        return;
    shell.sideMenu.menuShowed = true;
    shell.platform.stage.cancelClick();
}

void Gestures::swipe(QPointF travel)
{
    // Sideways travel must exceed both a fifth of the width and the vertical travel. At width 400,
    // (-100, 60) is a swipe to the left, while (-100, 120) and (-80, 0) are none.
    if (std::abs(travel.x()) <= std::max(swipeShare * shell.layout.appW, std::abs(travel.y())))
        return;
    shell.platform.stage.cancelClick();
    (travel.x() < 0 ? swipedLeft : swipedRight)();
}
