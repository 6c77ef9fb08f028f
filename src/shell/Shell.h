#pragma once

#include "platform/Logs.h"
#include "platform/PictureCache.h"
#include "platform/Platform.h"
#include "shell/AppConfig.h"
#include "shell/ConnectionIcons.h"
#include "shell/DevLogs.h"
#include "shell/FrameLoop.h"
#include "shell/Gestures.h"
#include "shell/LoadingScreen.h"
#include "shell/NoticeBar.h"
#include "shell/PageHelp.h"
#include "shell/PageSwitch.h"
#include "shell/ReconnectScreen.h"
#include "shell/Scroller.h"
#include "shell/Sections.h"
#include "shell/SettingsStore.h"
#include "shell/SideMenu.h"
#include "shell/Sounds.h"
#include "shell/StatusBar.h"
#include "shell/Windows.h"

/// Everything around the pages, put together. It knows nothing of the game or its server.
class Shell {
public:
    /// Throws PackageError when the deployment settings cannot be used.
    explicit Shell(const Platform& platform);
    Q_DISABLE_COPY_MOVE(Shell)

    /// Brings the chrome to life: the frame loop and the gestures. Called once.
    void start();
    /// Ends the loading screen and shows the status bar and the side menu.
    void showChrome();
    /// A theme choice or a timed question against other players is on screen, which neither the
    /// edge gesture nor the badges may lead away from.
    bool isMoveUnderWay() const;

    const Platform& platform;
    Clock& clock;
    Logs& logs;
    const AppConfig config;
    SettingsStore settings;
    Language language;
    const LangTable& ln;
    const Layout layout;
    PictureCache pictures;
    Ui ui;
    Sounds sounds;

    Layers layers;
    Picture& aBG;
    LoadingScreen loadingScreen;
    Scroller scroller;
    Node& content; ///< Holds the page and the windows.
    Sections sections;
    Windows windows;
    PageSwitch pageSwitch;
    PageHelp help;
    StatusBar statusBar;
    DevLogs devLogs;
    NoticeBar notices;
    ConnectionIcons connectionIcons;
    SideMenu sideMenu;
    ReconnectScreen reconnectScreen;
    Gestures gestures;

private:
    void initAppBG();
    void showHelpPage();

    FrameLoop frameLoop;
};
