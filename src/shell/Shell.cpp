#include "shell/Shell.h"

#include "platform/Stage.h"

Shell::Shell(const Platform& platform)
    : platform(platform), clock(platform.clock), logs(platform.logs), config(platform.device),
      settings(platform), language(platform, config, settings), ln(language.ln),
      layout(platform.stage.size(), platform.device),
      pictures(platform.http, clock), ui{clock, layout, language, pictures},
      sounds(platform, settings), layers(platform.stage.root()),
      aBG(layers.background.add<Picture>("AppBG", QSizeF())), loadingScreen(ui, layers.background),
      scroller(layout, layers, logs), content(scroller.content), sections(scroller, layout.PADDING),
      windows(ui, scroller), pageSwitch(clock, scroller, logs), help(ln, settings, windows),
      statusBar(ui, layers.chrome, platform.device),
      devLogs({ui, statusBar.status}, logs, settings, windows),
      notices(ui, layers.chrome, platform.random), connectionIcons(ui, layers.chrome, windows),
      sideMenu(ui, layers, scroller, platform.device), reconnectScreen(ui, layers.reconnect),
      gestures(*this), frameLoop(*this)
{
    initAppBG();
    platform.stage.resized.connect([this] { initAppBG(); });
    language.changed.connect([this] { sideMenu.relabel(); });
    pageSwitch.timedOut.connect([this] { connectionIcons.showIEE(); });
    statusBar.helpBt.onClick([this] { showHelpPage(); });
    ui.inputLifted.connect([this](qreal y) { scroller.scrollTo(y); });
    ui.textRequested.connect([this](const Markup& text) { windows.showText(text); });
}

void Shell::start()
{
    devLogs.showIcons();
    platform.stage.pressed.connect([this] { gestures.startScroll(); });
    platform.stage.released.connect([this] { gestures.stopScroll(); });
    platform.stage.wheeled.connect([this](QPointF distance) { gestures.turnWheel(distance); });
    frameLoop.start();
}

void Shell::showChrome()
{
    loadingScreen.remove();
    statusBar.status.show();
    sideMenu.menu.show();
}

bool Shell::isMoveUnderWay() const
{
    using enum PageId;
    return isOneOf(pageSwitch.curPage, {ThemesPage, GameQstPage, OTournQstPage});
}

void Shell::initAppBG()
{
    aBG.setSize(platform.stage.size());
}

void Shell::showHelpPage()
{
    help.showHelpWin(pageSwitch.curPage, 0, PageHelp::Forced);
}
