/*
 * Shows one of two icons in the same spot, each with a one-shot timer that hides it again. Showing
 * the first hides the second and stops its timer, and a request for the second is dropped, not
 * queued, while the first is visible. Asking again for an icon on show restarts its time.
 */
#include "shell/ConnectionIcons.h"

#include "shell/Windows.h"

namespace {

constexpr Millis showTime = 15s;

Picture& addHiddenIcon(Surface layer, const QString& picture, Action action)
{
    Picture& icon = layer.addIcon(picture, 2 * layer.PADDING, std::move(action));
    icon.setPos(layer.PADDING / 2, layer.layout.contentTop() + layer.PADDING / 2);
    icon.setAlpha(0.6);
    icon.hide();
    return icon;
}

} // namespace

// The icon and timer callbacks hold this object's address, so it must stay in place while they can
// run.
ConnectionIcons::ConnectionIcons(Ui& ui, Node& layer, Windows& windows)
    : ieE(addHiddenIcon({ui, layer}, "IE_E", [this] { openIEE(); })),
      ieW(addHiddenIcon({ui, layer}, "IE_W", [this] { openIEW(); })), windows(windows),
      IEEt(ui.clock, showTime, Timer::Once, [this] { hideIEE(); }),
      IEWt(ui.clock, showTime, Timer::Once, [this] { hideIEW(); })
{
}

void ConnectionIcons::showIEE()
{
    hideIEW();
    IEWt.stop();
    ieE.show();
    IEEt.restart();
}

void ConnectionIcons::showIEW()
{
    if (ieE.visible())
        return;
    ieW.show();
    IEWt.restart();
}

void ConnectionIcons::openIEE()
{
    windows.showText("Warning1");
}

void ConnectionIcons::openIEW()
{
    windows.showText("Warning2");
}
