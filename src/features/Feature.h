#pragma once

#include "features/Session.h"
#include "link/GameLink.h"
#include "shell/Shell.h"

/// What every feature that talks to the server works with.
struct FeatureContext {
    Shell& shell;
    GameLink& link;
    Session& session;
};

/// The state of one part of the game, and what the taps on its pages do.
class Feature {
public:
    explicit Feature(const FeatureContext& context);
    Q_DISABLE_COPY_MOVE(Feature)

protected:
    ~Feature() = default;

    /// Opens a page that waits for the answer to `command`; nothing while a page is reserved.
    void request(PageId page, const CommandFrame& command);
    /// False, with a notice that says why, in offline mode.
    bool checkOnline();
    int appOS() const { return shell.platform.device.appOS; }

    Shell& shell;
    PageSwitch& pageSwitch;
    GameLink& link;
    Session& session;
};
