/*
 * Follows the link between app and host through polling, silence, lost sessions, offline mode and
 * time spent away. The tests move the clock with advance() and script the host: push() answers,
 * isUp decides whether a new connection succeeds, and forget() empties the record of commands.
 * After error#13 or a lost host, a login is tried every three seconds behind the reconnect screen,
 * while offline mode tries the host every twelve.
 */
#include "support/AppTest.h"

namespace {

// The field after the login, where other tests send a key, is empty, so the session goes on with
// the key it had.
constexpr auto loginReply = "ok#3#anna##7#North University#3000#12#2#Anna#Orlova#Tver#1#1###,,,#";
constexpr auto updateReply = "ok#19#0#Anna#Orlova#North University#Tver#7#3000#1#1####40#1#0##,,,";

class ConnectionFlow : public SignedInTest {
protected:
    qsizetype sent(const QString& word) { return host().received(word).size(); }
    bool isReconnecting() { return shell().reconnectScreen.isShown(); }

    /// Returns how long it took.
    Millis awaitCommand(const QString& word)
    {
        // Commands sent earlier do not count. The wait is measured in steps of 100 ms, and after a
        // minute it ends with that value instead of failing the test.
        host().forget();
        Millis waited = 0ms;
        for (; sent(word) == 0 && waited < 1min; waited += 100ms)
            advance(100ms);
        return waited;
    }

    void loseTheHost()
    {
        // Set before hanging up, since the app connects again at once; the three seconds then
        // bring up the screen that goOffline() taps.
        host().isUp = false;
        host().hangUp();
        advance(3s);
    }

    void goOffline()
    {
        loseTheHost();
        tap("Offline mode");
        settle();
    }

    void stayAway(Millis duration)
    {
        stage().deactivated();
        advance(duration);
        stage().activated();
    }
};

TEST_F(ConnectionFlow, APollFollowsItsAnswerInThreeSecondsAndSilenceInTwelve)
{
    // Kept in milliseconds but sent in seconds: 1773079500250 becomes 1773079500.25.
    shell().settings.eventDate = 1'773'079'500'250;
    awaitCommand("update");
    EXPECT_THAT(host().received("update"), ElementsAre("anna|key|1773079500.25|"));

    host().push(updateReply);
    EXPECT_EQ(awaitCommand("update"), 3s);
    // No answer is pushed after the previous poll, so this one measures the silence.
    EXPECT_EQ(awaitCommand("update"), 12s);
}

TEST_F(ConnectionFlow, OnlyAnAnswerOfMiddlingDelayCountsAsASlowLink)
{
    for (const auto& [delay, isSlow] : {std::pair(500ms, false), {11s, false}, {2s, true}}) {
        awaitCommand("update");
        advance(delay);
        host().push(updateReply);
        EXPECT_EQ(shell().connectionIcons.ieW.visible(), isSlow);
    }
}

TEST_F(ConnectionFlow, ALostSessionIsRenewedBehindTheReconnectScreenAndThePageStays)
{
    open(PageId::SettingsPage);
    host().push("error#13");
    // A second error#13 adds no login: six seconds give two, one for each three-second tick.
    host().push("error#13");
    for (const char* frame : {"ok#14", "ok#60#", "error#17"})
        host().push(frame);
    advance(6s);
    EXPECT_TRUE(isReconnecting());
    EXPECT_THAT(host().words(), ElementsAre("login", "login"));

    host().push(loginReply);
    settle();

    EXPECT_FALSE(isReconnecting());
    EXPECT_EQ(page(), PageId::SettingsPage);
    EXPECT_EQ(features().session.sessionKey, "key");
}

TEST_F(ConnectionFlow, AReSignInThatTheHostHoldsGoesOnUntilAnOkAfterWhichThePollGoesOn)
{
    host().push("error#13");
    for (int tick = 0; tick < 3; ++tick) {
        advance(3s);
        // error#17 answers the login without refusing it, so the credentials stay and the attempts
        // go on.
        host().push("error#17");
    }
    EXPECT_TRUE(isReconnecting());
    EXPECT_EQ(sent("login"), 3);
    EXPECT_TRUE(features().session.hasCredentials());

    host().push("ok#26#");
    EXPECT_FALSE(isReconnecting());
    host().forget();
    advance(15s);
    EXPECT_EQ(sent("login"), 0);
    EXPECT_GE(sent("update"), 1);
}

TEST_F(ConnectionFlow, AnUpdateWithoutAnAvatarOnlySignsInAgain)
{
    // The update is cut short; it sets off a login, and the name in the profile is not replaced by
    // X.
    host().push("ok#19#5#X#X#X#X##1");

    EXPECT_THAT(host().received("login"), ElementsAre("|anna|secret"));
    EXPECT_EQ(features().profile.nm, "Anna");
}

TEST_F(ConnectionFlow, OfflineTheHostIsTriedEveryTwelveSecondsAndItsReturnSignsIn)
{
    goOffline();
    advance(30s);
    EXPECT_FALSE(isReconnecting());
    host().isUp = true;
    // Two tries of twelve seconds fit in, hence two getconfig commands.
    advance(24s);
    EXPECT_THAT(host().received("getconfig"), ElementsAre("2.5.70", "2.5.70"));

    host().push("ok#13#");
    EXPECT_EQ(notice(), ln("AppOnline"));
    EXPECT_THAT(host().received("login"), ElementsAre("|anna|secret"));
    settle();
    host().push(loginReply);
    settle();
    EXPECT_TRUE(sees("anna"));
}

TEST_F(ConnectionFlow, NeitherAFailedRetryNorTheHostsReturnTakesAnOfflinePageAway)
{
    goOffline();
    features().account.goReg();
    app().link.failed();
    settle();
    EXPECT_EQ(page(), PageId::RegPage);

    host().isUp = true;
    features().account.goMainPage();
    host().push("error#17");
    host().push("ok#13#");
    host().push(loginReply);
    settle();
    EXPECT_EQ(page(), PageId::RegPage);
}

TEST_F(ConnectionFlow, AHostThatHangsUpOnEveryCommandIsTriedOnceATick)
{
    host().hangsUpOnEveryCommand = true;
    awaitCommand("update");
    // The first update is lost with the connection and sent once more; when that fails too, the
    // app starts to sign in again.
    EXPECT_THAT(host().words(), ElementsAre("update", "update"));
    EXPECT_TRUE(isReconnecting());

    host().forget();
    host().attempts = 0;
    advance(30s);
    EXPECT_EQ(host().attempts, 10);
    EXPECT_EQ(host().words(), QStringList(10, "login"));

    host().hangsUpOnEveryCommand = false;
    advance(3s);
    host().push(loginReply);
    EXPECT_FALSE(isReconnecting());
    awaitCommand("update");
    // A frame has come since the last loss, so the one repeat is allowed again.
    host().hangUp();
    advance(5ms);
    EXPECT_THAT(host().words(), ElementsAre("update", "update")) << "a frame came in between";
}

TEST_F(ConnectionFlow, OfflineModeEndsSignedOutWithTheStartSoundOnThePageInUse)
{
    goOffline();
    features().session.setCredentials({}, {});
    features().account.goReg();
    settle();
    host().isUp = true;
    sounds.clear();

    host().push("ok#13#");
    settle();
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd5));
    EXPECT_EQ(page(), PageId::RegPage);
    EXPECT_THAT(host().received("login"), IsEmpty());
}

TEST_F(ConnectionFlow, ThreeMinutesAwayNeedANewSignInAndFiveEndTheApp)
{
    // The limits belong to the longer case: 179 s still resumes the session, 180 s does not; 299 s
    // keeps the app, 300 s ends it.
    stayAway(179s);
    EXPECT_THAT(host().received("gooffline"), ElementsAre("anna|key"));
    EXPECT_THAT(host().received("goonline"), ElementsAre("anna|key"));
    EXPECT_FALSE(isReconnecting());
    stayAway(180s);
    EXPECT_TRUE(isReconnecting());
    stayAway(299s);
    EXPECT_FALSE(hasExited);
    stayAway(300s);
    EXPECT_TRUE(hasExited);
}

TEST_F(ConnectionFlow, WithoutABackKeyEveryReturnSignsInAgainAndNoAbsenceEndsTheApp)
{
    // Set before the app starts again, as the fixture has already signed in without it.
    options.appOS = 3;
    startSignedIn();

    stayAway(1s);
    EXPECT_TRUE(isReconnecting());
    stayAway(6min);
    EXPECT_FALSE(hasExited);
}

TEST_F(ConnectionFlow, WithoutABackKeyTheReconnectScreenLeavesTheSystemBarAboveTheAppClear)
{
    options.appOS = 3;
    startSignedIn();
    const Layout& layout = shell().layout;
    // One point lies in the strip above the app, the other two pixels above the content. The
    // screen may darken only the second.
    const QPoint systemBar(layout.appW / 2, layout.statusTop / 2);
    const QPoint statusBar(layout.appW / 2, layout.contentTop() - 2);
    const QImage before = stage().grab().toImage();

    host().push("error#13");
    settle();
    const QImage covered = stage().grab().toImage();

    ASSERT_TRUE(isReconnecting());
    EXPECT_EQ(covered.pixel(systemBar), before.pixel(systemBar));
    EXPECT_LT(qGray(covered.pixel(statusBar)), qGray(before.pixel(statusBar)));
}

TEST_F(ConnectionFlow, ClosingTheWindowSaysGoodbyeEvenOverANewConnection)
{
    host().push("ok#14");
    host().hangUp();

    stage().close();

    EXPECT_THAT(host().words(), ElementsAre("gooffline"));
    EXPECT_TRUE(hasExited);
}

TEST_F(ConnectionFlow, NoReplyIsHarmedByMissingOrSenselessFields)
{
    const QString senseless = QString("#1e308/-1/nan!x/,/*[]()/9999999999").repeated(22);
    for (const QString& fields : {QString(), senseless}) {
        // Each code from 0 to 100 comes as ok and as error, bare and with the senseless fields:
        // 404 frames in all.
        for (int code = 0; code <= 100; ++code) {
            host().push("ok#" + QString::number(code) + fields);
            host().push("error#" + QString::number(code) + fields);
        }
        settle();
    }

    host().push(loginReply);
    open(PageId::MainPage);
    EXPECT_TRUE(sees("anna"));
}

} // namespace
