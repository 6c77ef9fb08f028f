#include "app/AppMain.h"

#include "app/WebBridge.h"

namespace {

LocalStore::Setup storeSetup(Shell& shell)
{
    const auto saveVersion = [&settings = shell.settings](int version) {
        settings.dbVersion = version;
        settings.updateUserData();
    };
    return {
        .storageFolder = shell.platform.device.storageDir,
        .packageFolder = shell.platform.device.packageDir,
        .now = [&] { return shell.clock.now(); },
        .picture =
            [] {
                return renderEmbeddedPicture("PI128", {128, 128});
            },
        .dbVersion = {.get = [&] { return shell.settings.dbVersion; }, .set = saveVersion},
    };
}

} // namespace

AppMain::AppMain(const Platform& platform)
    : shell(platform), link(platform.socket, platform.clock, platform.logs, platform.guard),
      store(storeSetup(shell), platform.logs, platform.random), features{shell, link, store},
      pages(features), replies(features, pages), navigation(features), startUp(features)
{
    shell.language.changed.connect([this] { onLanguageChanged(); });
    connectLifecycle();
    connectWeb();
    connectFeatures();
    connectChatOwner();
}

void AppMain::startApp()
{
    shell.settings.getUserData();
    shell.sounds.prepare(); // The sound's libraries load once the first frame is shown.
    shell.language.setLang(shell.settings.appLang);
    features.coins.startAdvertising();
    features.push.start();
    startUp.initApp();
}

void AppMain::connectLifecycle()
{
    Stage& stage = shell.platform.stage;
    stage.activated.connect([this] {
        features.web.returned();
        features.lifecycle.activate();
    });
    stage.deactivated.connect([this] { features.lifecycle.deactivate(); });
    stage.closing.connect([this] { features.lifecycle.closeApp(); });
}

void AppMain::connectWeb()
{
    features.web.bridgeCalled.connect(
        [this](const QStringList& values) { runBridgeAction(values, features); });
    features.connection.readySignedOut.connect([this] { features.social.trySocialReg(); });
    features.lifecycle.returnedSignedOut.connect([this] { features.social.trySocialReg(); });
}

/// What one feature does when something happens in another.
void AppMain::connectFeatures()
{
    features.connection.sendTicked.connect([this] { features.search.countDownLock(); });
    features.connection.polled.connect([this] { features.tournaments.pollWaiting(); });
    features.connection.sendTicked.connect([this] { features.outbox.sendToOnline(); });
}

/// Each account reads and keeps only its own chat, and nobody's while signed out. An account is
/// one of the host that let it in.
void AppMain::connectChatOwner()
{
    Session& session = features.session;
    session.signedIn.connect([this, &session] {
        store.useChatOf({link.server(), session.login()});
    });
    session.signedOut.connect([this] { store.useChatOf({}); });
}

void AppMain::onLanguageChanged()
{
    link.setServer(shell.language.server, shell.config.gamePort());
    store.closeAll();
    // No message of the account signed in on the host left goes to the new one.
    store.useChatOnlyOn(link.server());
    store.createDb(shell.language.appLang());
}
