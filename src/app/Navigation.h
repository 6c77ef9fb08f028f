#pragma once

#include "platform/Stage.h"

class Shell;
struct Features;

/// Where the keys, the swipes, the status bar and the side menu lead.
class Navigation {
public:
    explicit Navigation(Features& features);

    void checkKeypress(DeviceKey key);
    /// Out of the web view, else a window, else the page. It never leaves the app.
    void sendKeyBack();
    void sendKeyMenu();
    void sendKeySearch() {}
    void svL();
    void svR();

private:
    void connectChrome();

    Features& app;
    Shell& shell;
};
