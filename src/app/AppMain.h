#pragma once

#include "app/Features.h"
#include "app/Navigation.h"
#include "app/Pages.h"
#include "app/Replies.h"
#include "app/StartUp.h"

/// The whole app. A platform serves one of these and raises no event once it is gone.
class AppMain {
public:
    /// This and `startApp` throw PackageError when a file of the package cannot be used.
    explicit AppMain(const Platform& platform);
    Q_DISABLE_COPY_MOVE(AppMain)

    void startApp();

    Shell shell;
    GameLink link;
    LocalStore store;
    Features features;

private:
    void connectLifecycle();
    void connectWeb();
    void connectFeatures();
    void connectChatOwner();
    void onLanguageChanged();

    Pages pages;
    Replies replies;
    Navigation navigation;
    StartUp startUp;
};
