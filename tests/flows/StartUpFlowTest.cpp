/*
 * Follows the app from launch to a usable page, under each outcome of the connection test and of
 * the stored sign-in. The site is asked first; without it the app goes offline, and with it any
 * stored credentials are sent to the game server. Refusals that concern the account end the
 * start-up, while a busy or unreachable server brings up the reconnect screen with its retries.
 * The tests move a simulated clock, on which a retry falls every three seconds. The last ones
 * cover platforms and a change of language.
 */
#include "support/AppTest.h"
#include "support/Files.h"

namespace {

class StartUpFlow : public AppTest {
protected:
    // launch() comes first and settle() last, because the credentials and the host's state must be
    // in place before the start-up runs on and reads them.
    void startWithStoredCredentials(bool isHostUp = true)
    {
        launch();
        features().session.setCredentials("anna", "secret");
        host().isUp = isHostUp;
        settle();
    }

    // The start-up counts as over when the loading screen is gone, the status bar is there and the
    // content has fully faded in.
    bool hasStarted()
    {
        return !shell().loadingScreen.isShown() && shell().statusBar.status.visible()
               && shell().content.alpha() == 1;
    }
};

TEST_F(StartUpFlow, WithAHostTheMainPageWelcomesThePlayer)
{
    options.language = "ru";
    start();

    // The number in q is not fixed, so the address is matched by a pattern.
    EXPECT_THAT(
        site().requests.first().address.toString().toStdString(),
        testing::MatchesRegex(R"(http://127.0.0.2:8058/app_html/inet_test.txt\?&q=0\.[0-9]+)"));
    EXPECT_TRUE(hasStarted());
    EXPECT_TRUE(sees(ln("WelcomeTxt")));
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd5));
    // Without stored credentials there is nothing to say to the game server yet.
    EXPECT_THAT(host().words(), IsEmpty());
}

TEST_F(StartUpFlow, WithoutAHostItIsOfflineEvenWithStoredCredentials)
{
    launch();
    features().session.setCredentials("anna", "secret");
    site().isUp = false;
    advance(10s);

    EXPECT_TRUE(hasStarted());
    EXPECT_TRUE(sees("Offline mode"));
    EXPECT_THAT(host().words(), IsEmpty());
    EXPECT_FALSE(hasExited);
}

TEST_F(StartUpFlow, AnyOtherAnswerToTheTestEndsTheAppAfterFourSeconds)
{
    launch();
    site().pages["/app_html/inet_test.txt"] = "ok\n";

    // The limit is checked on both sides: still running at exactly four seconds, ended one
    // millisecond later.
    advance(4s);
    EXPECT_TRUE(shell().loadingScreen.isShown());
    EXPECT_FALSE(hasExited);
    advance(1ms);
    EXPECT_TRUE(hasExited);
}

TEST_F(StartUpFlow, EveryRefusalOfItsSignInEndsTheLoadingScreen)
{
    for (const int code : {1, 2, 5, 9, 10}) {
        startWithStoredCredentials();
        // Neither Back nor the swipe may act while the app loads; otherwise the side menu would be
        // open once the start-up ends.
        pressBack();
        drag({10, 300}, {200, 300});
        EXPECT_FALSE(hasStarted());

        host().push(QString("error#%1").arg(code));
        settle();

        EXPECT_TRUE(hasStarted() && sees("Sign in")) << code;
        EXPECT_FALSE(shell().sideMenu.menuShowed);
        EXPECT_FALSE(shell().reconnectScreen.isShown());
        // Code 1 alone keeps the credentials; the other four drop them.
        EXPECT_EQ(features().session.hasCredentials(), code == 1) << code;
        // Six seconds cover two retry ticks, so a refused sign-in that was tried again would show
        // up here.
        advance(6s);
        EXPECT_EQ(host().received("login").size(), 1) << code;
    }
}

TEST_F(StartUpFlow, AHeldSignInKeepsThePasswordAndGoesAgainOnEveryTickUntilItIsLetIn)
{
    // These two codes hold the player back without finding fault with the account, so the password
    // is kept and the sign-in repeated.
    for (const auto& [code, key] : {std::pair(17, "ServerOverload"), {31, "IPBlocked"}}) {
        startWithStoredCredentials();
        host().push(QString("error#%1").arg(code));
        settle();
        EXPECT_TRUE(hasStarted() && shell().reconnectScreen.isShown()) << code;
        EXPECT_EQ(notice(), ln(key));
        EXPECT_TRUE(features().session.hasCredentials());

        // Clears the first login, so the two expected ones are those of the two ticks. The refusal
        // pushed between them must not stop the second.
        host().forget();
        advance(3s);
        host().push(QString("error#%1").arg(code));
        advance(3s);
        EXPECT_THAT(host().received("login"), ElementsAre("|anna|secret", "|anna|secret"));
        host().push("ok#3#anna#key#7");
        settle();
        EXPECT_FALSE(shell().reconnectScreen.isShown());
        EXPECT_TRUE(sees("anna"));
    }
}

TEST_F(StartUpFlow, OfflineModeChosenWhileTheSignInIsHeldTriesItOnceOnTheHostsReturn)
{
    startWithStoredCredentials();
    host().push("error#31");
    tap("Offline mode");
    settle();
    host().forget();
    advance(12s);
    // In offline mode the app asks for the configuration to learn whether the host is back, and
    // does not send the password meanwhile.
    EXPECT_THAT(host().words(), ElementsAre("getconfig"));

    // The reply shows that the host is there, which sets off one login. Its refusal falls into a
    // running session, so the reconnect screen must not cover the page, and three further ticks
    // bring no second try.
    host().push("ok#13#");
    host().push("error#31");
    advance(9s);
    EXPECT_FALSE(shell().reconnectScreen.isShown()) << "the page in use stays in use";
    EXPECT_THAT(host().received("login"), ElementsAre("|anna|secret")) << "once the start-up ended";
    EXPECT_TRUE(features().session.hasCredentials());
}

TEST_F(StartUpFlow, AnUnreachableGameServerIsRetriedUntilItSignsThePlayerIn)
{
    startWithStoredCredentials(false);
    EXPECT_TRUE(shell().reconnectScreen.isShown());

    host().isUp = true;
    // One tick is enough: the host is back, so this retry connects and sends the login.
    advance(3s);
    EXPECT_THAT(host().received("login"), ElementsAre("|anna|secret"));
    host().push("ok#3#anna#key#7");
    settle();

    EXPECT_TRUE(hasStarted() && sees("anna"));
    EXPECT_FALSE(shell().reconnectScreen.isShown());
}

TEST_F(StartUpFlow, ARefusalBehindTheReconnectScreenLeavesItForOfflineModeToEnd)
{
    startWithStoredCredentials(false);
    host().isUp = true;
    advance(3s);
    // Code 10 is final, so the ticks after it send nothing, yet the reconnect screen stays until
    // the player chooses offline mode.
    host().push("error#10");
    advance(9s);
    EXPECT_TRUE(hasStarted() && shell().reconnectScreen.isShown());
    EXPECT_THAT(host().received("login"), ElementsAre("|anna|secret"));

    tap("Offline mode");
    advance(12s);
    // With the host back there are no credentials left to try, so the sign-in page is what
    // remains.
    host().push("ok#13#");
    settle();
    EXPECT_FALSE(shell().reconnectScreen.isShown());
    EXPECT_TRUE(sees("Sign in"));
}

TEST_F(StartUpFlow, ChoosingOfflineModeEndsIt)
{
    startWithStoredCredentials(false);

    tap("Offline mode");
    settle();

    EXPECT_TRUE(hasStarted() && sees("Offline mode"));
}

TEST_F(StartUpFlow, PlatformsWithoutABackKeyHaveAMenuButtonAndSwipeBack)
{
    for (options.appOS = 1; options.appOS <= 4; ++options.appOS) {
        SCOPED_TRACE(options.appOS);
        // Platforms 1 and 2 have a back key. The others get a bar of 40 above the status line and
        // no Exit entry.
        const bool hasBackKey = options.appOS <= 2;
        start();
        EXPECT_EQ(shell().statusBar.status.y(), hasBackKey ? 0 : 40);
        EXPECT_EQ(shell().sideMenu.menuExit.visible(), hasBackKey);

        open(PageId::RegPage);
        // A swipe to the right goes back only where there is no back key.
        drag({100, 600}, {300, 600});
        settle();
        EXPECT_EQ(page(), hasBackKey ? PageId::RegPage : PageId::MainPage);

        open(PageId::RegPage);
        // The same button goes back on platforms with a back key and opens the side menu on the
        // rest.
        tap(shell().statusBar.backBt);
        settle();
        EXPECT_EQ(page(), hasBackKey ? PageId::MainPage : PageId::RegPage);
        EXPECT_EQ(shell().sideMenu.menuShowed, !hasBackKey);
    }
}

TEST_F(StartUpFlow, AFlagChangesTheTextsTheHostAndTheNextStart)
{
    start();
    features().account.setLangVal("ru");
    settle();
    EXPECT_EQ(shell().sideMenu.menuExit.text(), "Выход");
    EXPECT_TRUE(sees(ln("SpTests")));

    // Launched again without naming a language, so the Russian host proves that the choice was
    // stored.
    startWithStoredCredentials();
    EXPECT_EQ(host().address, "127.0.0.2:2058");
}

TEST_F(StartUpFlow, AfterAFlagTheNextCommandGoesToTheNewLanguagesHostOverAConnectionOfItsOwn)
{
    start();
    features().account.tryPassRec("anna@mail.example");
    settle();
    ASSERT_TRUE(host().isConnected());
    ASSERT_EQ(host().address, "127.0.0.1:2058");

    features().account.setLangVal("ru");
    settle();
    // The open connection leads to the English host, so it has to be dropped; kept open, it would
    // carry the next command to the wrong server.
    EXPECT_FALSE(host().isConnected());
    host().forget();
    features().account.tryPassRec("anna@mail.example");
    settle();
    EXPECT_EQ(host().address, "127.0.0.2:2058");
    EXPECT_THAT(host().received("sendnewpass"), ElementsAre("|anna@mail.example"));
}

TEST_F(StartUpFlow, ALanguageWithoutItsFileIsNamedAndNotChosen)
{
    options.packageDir = storageDir() + "/package";
    // Copies the settings and the English words only, which leaves Russian without its file.
    for (const QString file : {"/app.ini", "/langs/en/words.txt"})
        writeFile(options.packageDir + file, readFile(PACKAGE_DIR + file));
    start();

    features().account.setLangVal("ru");

    EXPECT_TRUE(notice().contains("langs/ru/words.txt"));
    // A second start shows that the failed choice was not stored either.
    start();
    EXPECT_TRUE(sees("Sign in"));
}

} // namespace
