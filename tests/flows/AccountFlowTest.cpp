/*
 * Walks through signing in, registering, the profile, statistics, backgrounds and signing out,
 * with the test playing the host. Taps and typing go through the app's pages; the host's replies
 * are pushed by hand, and its record of received words shows what the app sent. Time passes only
 * when a test advances it, which makes visible whether a held sign-in is tried again. The sign-in
 * tests start at the login page, the others with a player already signed in.
 */
#include "support/AppTest.h"

namespace {

// A host's reply that lets anna in, with her session key as the fourth field.
constexpr auto annaLetIn = "ok#3#anna#key#7#Uni#3000#12#2#A#O#T#1#1###,,,#";

class SignInFlow : public AppTest {
protected:
    void SetUp() override
    {
        start();
        tap("Sign in");
        settle();
    }

    // Also serves the registration page, whose fields and button have the same names.
    void submit(const QString& login, const QString& pass)
    {
        type("login", login);
        type("pass", pass);
        tapNamed("reg_bt");
        settle();
    }
};

using AccountFlow = SignedInTest;

TEST_F(SignInFlow, TheButtonSendsOnceUntilARefusalFreesIt)
{
    submit("анна", "wrong");
    // The first request has no answer yet, so this press must add nothing: the wire still holds a
    // single login.
    tapNamed("reg_bt");
    EXPECT_EQ(host().wire, "[*-**login*-*-**-*-*анна*-*-*wrong*-*-*1**-*]");

    host().push("error#10");
    EXPECT_EQ(notice(), ln("IncorrectLoginOrPass"));
    EXPECT_FALSE(features().session.hasCredentials());
    submit("anna", "right");
    EXPECT_THAT(host().received("login"), ElementsAre("|анна|wrong|1", "|anna|right|1"));
}

TEST_F(SignInFlow, ASignInPressedWhileTheHostIsAwayWaitsForOfflineModeWhichSignsHerInOnItsReturn)
{
    // The host is down only while the button is pressed. After its return the app stays silent,
    // because polling needs a signed-in player.
    host().isUp = false;
    submit("anna", "secret");
    host().isUp = true;
    advance(30s);
    EXPECT_TRUE(shell().reconnectScreen.isShown());
    EXPECT_EQ(host().attempts, 1) << "nobody is signed in, so the poll sends nothing";

    tap("Offline mode");
    // In offline mode the app first asks for the configuration. The stored sign-in follows only
    // after the reply to that, and without the trailing "1" that a press of the button adds.
    advance(12s);
    EXPECT_THAT(host().words(), ElementsAre("getconfig"));
    host().push("ok#13#");
    EXPECT_THAT(host().received("login"), ElementsAre("|anna|secret"));
    host().push(annaLetIn);
    settle();
    EXPECT_EQ(page(), PageId::MainPage);
    EXPECT_TRUE(sees("anna"));
}

TEST_F(SignInFlow, ASignInThatTheHostHoldsOnlySaysSoAndItsButtonStaysLockedUntilThePageOpensAgain)
{
    // Both codes hold the sign-in without rejecting it: the login and password are kept, but nine
    // seconds bring neither a second request nor the reconnect screen.
    for (const auto& [code, key] : {std::pair(17, "ServerOverload"), {31, "IPBlocked"}}) {
        submit("anna", "secret");
        host().push(QString("error#%1").arg(code));
        EXPECT_EQ(notice(), ln(key));
        advance(9s);
        tapNamed("reg_bt");
        EXPECT_THAT(host().words(), ElementsAre("login")) << code;
        EXPECT_FALSE(shell().reconnectScreen.isShown());
        EXPECT_TRUE(features().session.hasCredentials());

        // Clears the record so that the next round counts its own login only. Leaving the page and
        // coming back is what unlocks the button.
        host().forget();
        pressBack();
        settle();
        tap("Sign in");
        settle();
    }
    submit("anna", "secret");
    host().push(annaLetIn);
    settle();
    EXPECT_TRUE(sees("anna"));
}

TEST_F(SignInFlow, AFlagEndsTheSignInUnderWaySoThatItsPasswordReachesNoOtherHost)
{
    submit("anna", "secret");
    host().push("error#17");
    // Switching the language also switches the host, so the held password must not follow; only
    // the login sent before the switch is on record.
    features().account.setLangVal("ru");
    advance(9s);
    EXPECT_THAT(host().received("login"), ElementsAre("|anna|secret|1"));

    tap("Вход");
    settle();
    host().forget();
    type("login", "anna");
    type("pass", "secret");
    tapNamed("reg_bt");
    // Comes right after the press, with no settling in between, while the sign-in still waits for
    // its connection.
    features().account.setLangVal("en");
    advance(9s);
    EXPECT_THAT(host().words(), IsEmpty()) << "the sign-in waited for a connection to the old host";
}

TEST_F(SignInFlow, AFlagLeavesNoPasswordForTheNextStartToTakeToTheOtherHost)
{
    // The first round goes from the English host to the Russian one, and the second starts there
    // and goes back, so both directions are covered.
    for (const auto& [held, flag] : {std::pair("error#17", "ru"), {"error#31", "en"}}) {
        open(PageId::LoginPage);
        submit("anna", "secret");
        host().push(held);
        features().account.setLangVal(flag);
        settle();
        host().forget();

        // Starts the app again, which would send a login at once if the credentials had survived
        // the switch.
        start();
        advance(9s);
        EXPECT_THAT(host().words(), IsEmpty()) << held << " to " << host().address.toStdString();
        EXPECT_TRUE(sees(ln("WelcomeTxt"))) << held;
    }
}

TEST_F(SignInFlow, ARegistrationEndsTheSignInThatTheHostHeld)
{
    submit("anna", "secret");
    host().push("error#17");
    pressBack();
    settle();
    tap("Sign in");
    settle();
    tap("Регистрация по E-mail");
    settle();
    type("email", "b@b.example");
    submit("boris", "password");
    // Long enough for a held sign-in to be repeated; the record shows one login and then the
    // registration alone.
    advance(6s);
    EXPECT_THAT(host().words(), ElementsAre("login", "register"));
}

TEST_F(SignInFlow, ThePlayerIsSignedInAgainAtTheNextStartAndNoSecretIsLogged)
{
    submit("anna", "hunter2");
    // The reply arrives in two pieces, split inside the session key. It has to be joined before it
    // is read, and the log may contain neither half of the key.
    host().pushBytes("[*-**ok#3#anna#sessio");
    host().pushBytes("nkey#7#Uni#3000#12#2#A#O#T#1#1###,,,##hunter3**-*]");
    advance(3100ms);
    EXPECT_THAT(texts(), IsSupersetOf({"anna", "12-th", "Score: 3000"}));
    EXPECT_THAT(trafficLog.filter(QRegularExpression("hunter|sessio|nkey")), IsEmpty());

    start();
    // The reply's last field, "hunter3", has replaced the typed password for later sign-ins.
    EXPECT_THAT(host().received("login"), ElementsAre("|anna|hunter3"));
}

TEST_F(SignInFlow, ANewAccountIsLedThroughItsProfileToASpecialty)
{
    tap("Регистрация по E-mail");
    settle();
    type("email", "a@b.example");
    submit("anna", "secret");
    EXPECT_THAT(host().received("register"), ElementsAre("|a@b.example|anna|secret|secret|1"));
    host().push("ok#37#anna#key#0##3000#9#0####1#1###,,,#");
    settle();

    type("name", "Anna");
    // Three letters and a pause bring one request for suggestions. Choosing a suggestion fills the
    // field without asking again, and its "<b>" is sent as plain characters.
    type("hint", "Nor");
    advance(1s);
    EXPECT_THAT(host().received("getunihint"), ElementsAre("anna|key|Nor"));
    host().push("ok#17##North University!Nordic <b>School");
    tap("Nordic <b>School");
    advance(1s);
    tap("Save");
    EXPECT_EQ(host().received("getunihint").size(), 1);
    EXPECT_THAT(host().received("settings"), ElementsAre("anna|key|Anna||Nordic <b>School||1|1"));

    host().push("ok#7");
    // Entries are separated by "!" and their fields by "/". Only the therapist is expected with a
    // price, shown as "-50", while "First year" must not be offered.
    host().push("ok#16#1/First year/0//1!7/Therapist/50//4!9/Nowhere/0//5#");
    settle();
    EXPECT_THAT(texts(), IsSupersetOf({"Therapist", "-50"}));
    EXPECT_FALSE(sees("First year"));
    tap("Choose");
    EXPECT_THAT(host().received("setava"), ElementsAre("anna|key|7"));
    host().push("ok#5");
    settle();
    EXPECT_THAT(pictures(), Contains("/ava_new/7.png"));
}

TEST_F(SignInFlow, RecoverySendsTheAddressAndEmptiesItsInput)
{
    tap("Forgot your password?");
    settle();
    type("email", "a@b.example");
    tap("Send password");
    settle();

    EXPECT_THAT(host().received("sendnewpass"), ElementsAre("|a@b.example"));
    EXPECT_EQ(named<Input>("email").text(), "");
}

// The refusal concerns the profile, so the old university stays; the sound is a setting of the
// device and changes all the same.
TEST_F(AccountFlow, ARefusedProfileStaysOpenAndKeepsTheSoundChoice)
{
    open(PageId::SettingsPage);
    tapNamed("sound");
    type("hint", "Nowhere");
    tap("Save");
    host().push("error#20");
    settle();

    EXPECT_EQ(page(), PageId::SettingsPage);
    EXPECT_EQ(features().profile.univer, "North University");
    EXPECT_FALSE(shell().settings.sound);
}

TEST_F(AccountFlow, StatisticsListTheNamedFieldsByShare)
{
    features().account.goStat();
    // 0.29 times 100 falls slightly below 29 in floating point, so cutting off the fraction would
    // show 28%. The share without a name is left out, and the rest is sorted from the largest
    // down.
    host().push("ok#65#Surgery,0.29/Therapy,0.5/,0.21");
    settle();

    EXPECT_THAT(texts().filter("%)"), ElementsAre("Therapy (50%)", "Surgery (29%)"));
}

TEST_F(AccountFlow, ABackgroundIsSetByTheServerAndTheDefaultOneWithoutIt)
{
    open(PageId::BgsPage, "99/30");
    EXPECT_THAT(eventLog.filter("bg not found, "), Not(IsEmpty()));
    tap("Выбрать");
    host().push("ok#52#99");
    // The choice takes effect with the host's answer. Going back to the default needs none, which
    // is why only one "setbg" is on record.
    EXPECT_EQ(shell().settings.curBg, 99);

    open(PageId::BgsPage, "99/30");
    tap("Выбрать");

    EXPECT_EQ(shell().settings.curBg, 0);
    EXPECT_THAT(host().received("setbg"), ElementsAre("anna|key|99"));
}

TEST_F(AccountFlow, SigningOutForgetsThePlayer)
{
    // Gives anna a rating with boris in it, so that there is something to forget.
    host().push("ok#19#0#A#O#U#T#7#3000#1#1###5/anna/boris///0/0/0/1/1#40#1#0##,,,");
    tapMenuItem("Settings");
    settle();
    tap("Exit");
    settle();
    EXPECT_THAT(host().received("gooffline"), ElementsAre("anna|key"));
    EXPECT_FALSE(host().isConnected());

    // Another player is let in on the same running app and must see "(not found)" in place of
    // anna's data.
    host().push("ok#3#vera#key2#7#U#10#1#1#V#V#T#1#1###,,,#");
    settle();
    EXPECT_THAT(texts(), IsSupersetOf({"vera", "(not found)"}));
}

} // namespace
