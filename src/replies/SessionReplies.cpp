/*
 * Carries the session through sign-in, refusal and reconnection. The constructor registers the
 * steps common to many replies, then the refusals and the login replies. An accepted login fills
 * Session and Profile before a page is opened; refused credentials are cleared, and a start-up
 * still in progress is ended on the main page. Two flags steer this: session.configured tells
 * whether the start-up is over, and session.logined whether timers may be started. The handlers
 * capture this object's address, so it must stay in place and outlive their use.
 */
#include "replies/SessionReplies.h"

#include "features/Account.h"
#include "features/Connection.h"

using enum ReplyCode;
using enum ErrorCode;

SessionReplies::SessionReplies(ReplyDispatcher& dispatcher, Shell& shell, Session& session,
                               Profile& profile, Connection& connection, Account& account)
    : shell(shell), session(session), profile(profile), connection(connection), account(account)
{
    addCommonSteps(dispatcher);
    addRefusals(dispatcher);
    dispatcher.on(configReply, [&connection] { connection.setConfig(); });
    dispatcher.on(sessionLostError, [&connection] { connection.beginReconnect(); });
    for (const ReplyCode code : {loginReply, newAccountLoginReply})
        dispatcher.on(code, [this](const ReplyFrame& reply) { signIn(reply); });
}

void SessionReplies::addCommonSteps(ReplyDispatcher& dispatcher)
{
    dispatcher.okArrived.connect([this](const ReplyFrame& reply) {
        connection.leaveOfflineMode();
        // These two replies must not start the timers. The update has its own step, pollAnswered,
        // in UpdateReply.
        if (!reply.is(allSearchesStoppedReply) && !reply.is(updateReply))
            keepTimersRunning();
    });
    dispatcher.linkProven.connect([this](const ReplyFrame& reply) {
        // These two answer "goonline", and so say nothing about the sign-in that follows it.
        if (!reply.is(silentOkReply) && !reply.is(storedMessagesReply))
            connection.endReconnect();
    });
    dispatcher.okHandled.connect([this] { connection.refreshFirstPage(); });
    // An error also shows that the server responds, so the timers are kept going for a signed-in
    // player, but offline mode is not left here.
    dispatcher.errorArrived.connect([this] {
        shell.pageSwitch.cancelAnimation();
        keepTimersRunning();
    });
}

void SessionReplies::addRefusals(ReplyDispatcher& dispatcher)
{
    // These refusals mean that the credentials cannot be used again, so all of them clear what the
    // session holds.
    for (const ErrorCode code :
         {loginDeniedError, incorrectLoginError, incorrectLoginLengthError,
          emailAlreadyRegisteredError, incorrectEmailError, passwordsDifferError,
          incorrectPasswordLengthError, incorrectEmailLengthError})
        dispatcher.on(code, [this] { rejectCredentials(); });
    dispatcher.on(wrongCredentialsError, [this] { rejectWrongCredentials(); });
    // Here the form is merely freed for another try; stored credentials stay.
    for (const ErrorCode code : {loginTakenError, forbiddenSymbolsError})
        dispatcher.on(code, [this] { account.freeSubmit(); });
    // These can answer any command, also the sign-in that the loading screen is waiting for.
    dispatcher.on(unknownCommandError, [this] { endStartUpSignedOut(); });
    for (const ErrorCode code : {serverOverloadError, addressBlockedError})
        dispatcher.on(code, [this] { holdSignIn(); });
}

void SessionReplies::keepTimersRunning()
{
    if (session.logined)
        connection.startTimers();
}

void SessionReplies::signIn(const ReplyFrame& reply)
{
    const LoginRecord record = LoginRecord::parse(reply);
    // Sets the flag and keeps its old value in one step, since openFirstPage needs to know whether
    // the player was signed in before this reply.
    const bool wasSignedIn = std::exchange(session.logined, true);
    // An empty password in the reply keeps the one the session already has. The same goes for the
    // session key below, so a reply that omits them does not erase them.
    session.setCredentials(record.login,
                           record.password.isEmpty() ? session.pass() : record.password);
    if (!record.sessionKey.isEmpty())
        session.sessionKey = record.sessionKey;
    // The profile must be filled before a page opens below, or the page could show the previous
    // values.
    takeProfile(record);

    shell.sideMenu.enableAccountItems();
    shell.statusBar.events.show();
    shell.statusBar.messages.show();
    connection.endStartUp();
    openFirstPage(reply.is(newAccountLoginReply), wasSignedIn);
    session.signedIn();
}

void SessionReplies::takeProfile(const LoginRecord& record)
{
    profile.ava = record.avatarId;
    profile.univer = record.university;
    profile.points = record.points;
    profile.rank = record.rank;
    profile.rankUni = record.rankInUniversity;
    profile.nm = record.firstName;
    profile.nm2 = record.lastName;
    profile.town = record.town;
    profile.allowPush = record.allowPush;
    profile.currentGames = record.currentGames;
    profile.profession = record.profession;
    profile.rankStat = record.crownHolders;
}

void SessionReplies::openFirstPage(bool isNewAccount, bool wasSignedIn)
{
    // The flag counts for one login, so it is read and reset together. It must stay the left
    // operand: after a true session.reconnect the exchange would be skipped, and the flag would
    // wrongly affect a later login.
    const bool keepsPage = std::exchange(session.nextLoginNoRedir, false) || session.reconnect;
    // A main page that was built signed out, or not at all, must come to show the player.
    const bool isMainPageStale = !wasSignedIn && shell.pageSwitch.destination() == PageId::MainPage;
    // A new account goes to the settings and other logins to the main page. When the page is to be
    // kept, the main page is still opened again if it is the destination and the player was signed
    // out.
    if (!keepsPage && isNewAccount)
        account.goSettings();
    else if (!keepsPage || isMainPageStale)
        account.goMainPage();
}

// Clears the credentials, tells the connection, leaves the start-up if it is still running, and
// frees the form so that the player can try again.
void SessionReplies::rejectCredentials()
{
    session.setCredentials({}, {});
    connection.signInRefused();
    endStartUpSignedOut();
    account.freeSubmit();
}

/// Only its notice tells of a held sign-in, unless the start-up waits for it. Before the start-up
/// has ended, the sign-in is the one command sent.
void SessionReplies::holdSignIn()
{
    if (!session.configured)
        connection.signInHeld();
}

void SessionReplies::rejectWrongCredentials()
{
    // Must be read first, because rejectCredentials may end the start-up.
    const bool hadStarted = session.configured;
    rejectCredentials();
    // During start-up the main page has just been built, so it needs neither the sound nor a
    // second build.
    if (!hadStarted)
        return;
    shell.sounds.playSound(Sound::Snd5);
    // Other pages are left as they are.
    if (shell.pageSwitch.isShown(PageId::MainPage))
        shell.pageSwitch.buildAtOnce(PageId::MainPage);
}

// Does nothing once the start-up is over, so a late error, such as an unknown command, does not
// throw the player back to the main page.
void SessionReplies::endStartUpSignedOut()
{
    if (session.configured)
        return;
    connection.endStartUp();
    shell.pageSwitch.buildAtOnce(PageId::MainPage);
}
