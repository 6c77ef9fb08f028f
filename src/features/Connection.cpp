#include "features/Connection.h"

#include "features/Duel.h"

namespace {

constexpr auto version = APP_VERSION;
constexpr int ticksBetweenRetries = 4;

} // namespace

Connection::Connection(const FeatureContext& context, const Duel& duel)
    : Feature(context), duel(duel),
      updateTimer(shell.clock, 3s, Timer::Repeating, [this] { updateGame(); }),
      sendTimer(shell.clock, 1s, Timer::Repeating, [this] { sendToOnline(); })
{
    link.failed.connect([this] { onLinkFailed(); });
    shell.reconnectScreen.offlineChosen.connect([this] { goOfflineMode(); });
}

void Connection::setConfig()
{
    if (session.hasCredentials() && !session.offlineMode)
        return signInAgain();
    // When the server comes back later, the page in use, perhaps an exam, stays.
    if (session.configured) {
        shell.sounds.playSound(Sound::Snd5);
    } else {
        endStartUp();
        pageSwitch.buildAtOnce(PageId::MainPage);
    }
    readySignedOut();
}

void Connection::endStartUp()
{
    if (!std::exchange(session.configured, true))
        shell.sounds.playSound(Sound::Snd5);
    showStarted();
}

void Connection::showStarted()
{
    shell.showChrome();
    startTimers();
}

void Connection::signInAgain()
{
    link.sendCommand(command::login(session.login(), session.pass()));
}

/// The credentials stay, and the notice says why. Only the start-up waits for the answer, and the
/// loading screen would wait with no way out: the main page shows under the reconnect screen,
/// whose ticks go on signing in as before the start-up's end, until the server lets the player in,
/// refuses her, or she chooses offline mode.
void Connection::signInHeld()
{
    if (session.configured)
        return;
    if (shell.loadingScreen.isShown()) {
        showStarted();
        pageSwitch.buildAtOnce(PageId::MainPage);
    }
    beginReconnect();
}

/// A player who was not signed in is forgotten. The reconnect state stays: an error frame is no
/// sign that the link is back.
void Connection::signInRefused()
{
    if (!session.logined)
        session.signedOut();
}

void Connection::startTimers()
{
    updateTimer.start();
    sendTimer.start();
}

void Connection::beginReconnect()
{
    session.reconnect = true;
    if (!session.offlineMode)
        shell.reconnectScreen.createRecSpr();
}

void Connection::endReconnect()
{
    session.reconnect = false;
    shell.reconnectScreen.removeRecSpr();
}

void Connection::onLinkFailed()
{
    // Offline, no page waits for the server: the failed retry must not undo the player's tap.
    if (!session.offlineMode || pageSwitch.awaitsData())
        pageSwitch.cancelAnimation();
    beginReconnect();
    updateTimer.start();
}

void Connection::goOfflineMode()
{
    session.offlineMode = true;
    // Without credentials, nothing signs her in again once the server is back.
    if (std::exchange(session.logined, false) && !session.hasCredentials())
        session.signedOut();
    shell.reconnectScreen.removeRecSpr();
    endStartUp();
    pageSwitch.hideContent(PageId::MainPage);
}

void Connection::leaveOfflineMode()
{
    if (!std::exchange(session.offlineMode, false))
        return;
    goFirstPage = true;
    shell.notices.showNotice("AppOnline");
    if (session.hasCredentials())
        session.nextLoginNoRedir = true;
}

void Connection::refreshFirstPage()
{
    if (std::exchange(goFirstPage, false) && pageSwitch.isShown(PageId::MainPage))
        pageSwitch.hideContent(PageId::MainPage);
}

/// While reconnecting, only a player who was signed in is signed in again; anyone else waits for
/// offline mode, whose retry signs her in with the credentials that she typed.
void Connection::updateGame()
{
    if (session.offlineMode)
        retryOffline();
    else if (session.reconnect && !session.configured)
        setConfig();
    else if (session.reconnect && session.logined)
        signInAgain();
    else if (!session.reconnect && session.logined)
        poll();
}

void Connection::retryOffline()
{
    cnToUp = (cnToUp + 1) % ticksBetweenRetries;
    if (cnToUp == 0)
        link.sendCommand(command::getConfig(version));
}

void Connection::poll()
{
    if (!updateAnswer && ++updateAnswerCn < ticksBetweenRetries)
        return;
    updateAnswer = false;
    updateAnswerCn = 0;
    updateDate = shell.clock.elapsed();
    link.sendCommand(command::update(session, shell.settings.eventDate, duel.curGame));
    polled();
}

void Connection::pollAnswered()
{
    updateAnswer = true;
    if (!session.logined || !updateDate)
        return;
    if (const Millis delay = shell.clock.elapsed() - *updateDate; delay > 1500ms && delay < 10s)
        shell.connectionIcons.showIEW();
}
