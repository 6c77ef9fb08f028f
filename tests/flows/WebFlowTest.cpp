/*
 * Checks the in-app web pages: how back leaves them, what is said when they cannot open, and which
 * bridge addresses may act on the app. A test opens the help page, makes the fake browser follow
 * addresses, then reads its history, the addresses opened outside, the commands the host received
 * and the log. The bridge obeys the app's own pages, so most tests need openHelp before any call.
 */
#include "support/AppTest.h"

namespace {

const QString help = "http://127.0.0.1:8058/app_html/n_help.html";
// Ends in the question mark, so tests append only the query.
const QString bridge = "http://server_command/?";

class WebFlow : public SignedInTest {
protected:
    void openHelp()
    {
        tapMenuItem("Help");
        settle();
    }
};

TEST_F(WebFlow, BackGoesThroughTheHistoryAndThenToThePage)
{
    open(PageId::PlayPage);
    const QString pageTitle = title();
    openHelp();
    // Asking for another page while help is open leaves help in place, as the title shows.
    features().web.showAbout();
    EXPECT_EQ(title(), "Help");
    EXPECT_EQ(browser().viewPort.top(), shell().layout.contentTop());

    // The query looks like a bridge call but the host is an ordinary one, so this is plain
    // navigation: it joins the history, and the first back returns to help.
    browser().follow("http://other.example/?a=8");
    pressBack();
    EXPECT_THAT(browser().history, ElementsAre(help));
    pressBack();
    settle();
    EXPECT_FALSE(browser().isOpen());
    EXPECT_EQ(title(), pageTitle);
    EXPECT_EQ(page(), PageId::PlayPage);
}

TEST_F(WebFlow, WhatCannotOpenSaysWhy)
{
    openHelp();
    browser().failToLoad();
    EXPECT_FALSE(browser().isOpen());
    EXPECT_EQ(notice(), ln("CantOpenWeb"));

    features().session.offlineMode = true;
    tapMenuItem(ln("About"));
    EXPECT_FALSE(browser().isOpen());
    EXPECT_EQ(notice(), ln("OfflineMode"));

    // Offline mode is still set here, so the notice also shows that a missing engine is reported
    // ahead of it.
    browser().hasEngine = false;
    features().web.goForum();
    EXPECT_EQ(notice(), ln("CantOpenWeb"));
    EXPECT_NE(title(), "Forum");
}

TEST_F(WebFlow, IncompleteUnknownAndUnsafeCallsDoNothing)
{
    openHelp();
    // A call without its second value does nothing, as with a=6 here, while a=6&b= has an empty
    // value and opens page 0 in a later test. For a=4 the scheme decides: file and javascript are
    // not handed to the system browser, https is.
    for (const char* query : {"", "a=3", "a=9", "a=x", "a=6", "a=2&b=1&c=1&d=1&e=1",
                              "a=4&b=file:///etc/passwd", "a=4&b=javascript:alert(1)"}) {
        browser().follow(bridge + query);
        settle();
        EXPECT_THAT(browser().history, ElementsAre(help)) << query;
    }
    EXPECT_THAT(browser().openedOutside, IsEmpty());

    // %zz is no valid percent escape, so the call is dropped before it reaches the host and leaves
    // exactly one fault.
    browser().follow(bridge + "a=5&b=%zz");
    EXPECT_THAT(host().received("getuser"), IsEmpty());
    EXPECT_EQ(faults().size(), 1);
    eventLog.clear();
}

TEST_F(WebFlow, BridgeActsOnItsValuesByPosition)
{
    openHelp();
    // The first value picks the command and the second is its argument, whatever their names: z=5
    // here asks for a user just as a=5 does elsewhere.
    browser().follow(bridge + "z=5&a=%D0%AF+b" + "dddddd");
    // The value holds a question mark and an equals sign of its own and must still arrive whole.
    browser().follow("http://127.0.0.2:8058/server_command.php?a=4&b=https://med.example/a?b=c");
    EXPECT_THAT(host().received("getuser"), ElementsAre(testing::Truly([](const QString& fields) {
                    return fields.contains("Я b=");
                })));
    EXPECT_THAT(browser().openedOutside, ElementsAre("https://med.example/a?b=c"));

    browser().follow(bridge + "a=7&b=%D0%AF");
    EXPECT_FALSE(browser().isOpen());
    EXPECT_EQ(features().chat.messUser, "Я");
}

TEST_F(WebFlow, PagesOfOtherSitesCannotCallOnTheApp)
{
    const QString calls[] = {
        bridge + "a=5&b=mallory",
        "http://127.0.0.2:8058/server_command.php?a=5&b=mallory",
        bridge + "a=4&b=https://mallory.example/",
        bridge + "a=6&b=31",
        bridge + "a=7&b=mallory",
        bridge + "a=8",
    };
    // The last three differ from the help address in one part each, namely port, scheme and host,
    // so a match on the path or on part of the origin would let them through.
    const QString foreignPages[] = {
        "https://mallory.example/", "http://127.0.0.1:9999/app_html/n_help.html",
        "https://127.0.0.1:8058/app_html/n_help.html",
        "http://127.0.0.2:8058/app_html/n_help.html", // The host of the other language.
    };
    open(PageId::PlayPage);
    openHelp();
    for (const QString& foreign : foreignPages) {
        browser().follow(foreign);
        for (const QString& call : calls) {
            browser().follow(call);
            // Each call is made twice, so that a refusal cannot wear off after the first try.
            browser().follow(call);
        }
        settle();
        EXPECT_THAT(browser().history, ElementsAre(help, foreign));
        pressBack();
    }
    EXPECT_THAT(host().received("getuser"), IsEmpty());
    EXPECT_THAT(browser().openedOutside, IsEmpty());
    EXPECT_EQ(page(), PageId::PlayPage);
    // Four pages make twelve calls each, 48 in all, yet only four lines are logged: one for each
    // visit to a foreign page, so a page cannot flood the log.
    EXPECT_EQ(eventLog.filter("bridge address ignored").size(), std::size(foreignPages));
    EXPECT_EQ(eventLog.filter("bridge address ignored, asked for by http://127.0.0.1:9999").size(),
              1);

    // Back on the help page the same kind of call works, which shows that the refusals came from
    // the page that asked and not from the call.
    browser().follow(bridge + "a=5&b=boris");
    EXPECT_EQ(host().received("getuser").size(), 1);
}

TEST_F(WebFlow, TheWatchCatchesAnAddressThatWasNotAnnouncedOnce)
{
    openHelp();
    // Written straight into the history, past follow, so that only the timed watch can notice it.
    // It must act on the address once, however often it looks.
    browser().history << bridge + "a=5&b=boris";
    advance(1s);
    EXPECT_EQ(host().received("getuser").size(), 1);
}

TEST_F(WebFlow, APageHandsOverToTheBrowserOnceForEachTapOrLoad)
{
    const QString ask = bridge + "a=4&b=https://med.example/";
    // Returns the total opened since the test began, not the number opened by this call, so the
    // expected values below only grow.
    const auto asks = [&](int times) {
        for (int time = 0; time < times; ++time)
            browser().follow(ask);
        return browser().openedOutside.size();
    };
    openHelp();
    EXPECT_EQ(asks(200), 1);
    browser().tap();
    // The tap is remembered but not used while the system browser is in front; the next requests
    // after the return spend it and raise the total to 2.
    EXPECT_EQ(asks(2), 1) << "while the app is handed over";
    browser().returnToApp();
    EXPECT_EQ(asks(2), 2) << "for the tap made meanwhile";
    browser().returnToApp();
    // Coming back gives no new permission by itself, so without a tap the total stays at 2.
    EXPECT_EQ(asks(2), 2);
    browser().tap();
    EXPECT_EQ(asks(2), 3);
    // By now 208 requests have been made and 3 opened; the 205 ignored ones left only three log
    // lines.
    EXPECT_EQ(eventLog.filter("system browser asked for again, ignored").size(), 3);

    // One that cannot open leaves the app where it was.
    browser().returnToApp();
    browser().hasSystemBrowser = false;
    browser().tap();
    asks(1);
    browser().hasSystemBrowser = true;
    browser().tap();
    EXPECT_EQ(asks(1), 4);
}

TEST_F(WebFlow, APageThatLoadsItselfAgainWaitsForATapOnceThePlayerIsBack)
{
    const QString ask = bridge + "a=4&b=https://med.example/";
    openHelp();
    browser().follow(ask);
    // Each round returns, loads help again, moves to a fragment and asks, and still nothing opens.
    // After the first handover a load no longer counts as permission, only a tap does.
    for (int time = 0; time < 3; ++time) {
        browser().returnToApp();
        browser().follow(help);
        browser().follow(help + "#again");
        browser().follow(ask);
    }
    EXPECT_EQ(browser().openedOutside.size(), 1);
    browser().tap();
    browser().follow(ask);
    EXPECT_EQ(browser().openedOutside.size(), 2);
}

TEST_F(WebFlow, APageNumberOpensItsPageAtOnce)
{
    for (int number = 1; number <= 67; ++number) {
        // Number 47 has no page; the next test covers it together with 0 and 68, the numbers just
        // outside this range.
        if (number == 47)
            continue;
        openHelp();
        browser().follow(bridge + "a=6&b=" + QString::number(number));
        settle();
        EXPECT_FALSE(browser().isOpen()) << number;
        EXPECT_EQ(page(), PageId(number)) << number;
        features().account.goMainPage();
        settle();
        // An ASSERT, since the next number would otherwise start from the wrong page and fail for
        // a misleading reason.
        ASSERT_TRUE(sees("Play")) << number;
    }
}

TEST_F(WebFlow, ANumberWithoutAPageGivesAnEmptyOneThatBackLeaves)
{
    // Text that is not wholly a number fitting an int gives page 0: 99999999999 is too large, and
    // 31x is not cut down to 31. Numbers that do fit are kept even without a page, as with 9999.
    const std::pair<const char*, PageId> strangers[] = {
        {"0", PageId(0)},     {"47", PageId(47)},     {"68", PageId(68)},
        {"-1", PageId::None}, {"9999", PageId(9999)}, {"99999999999", PageId(0)},
        {"", PageId(0)},      {"x", PageId(0)},       {"31x", PageId(0)},
    };
    for (const auto& [number, shown] : strangers) {
        open(PageId::PlayPage);
        const QString playTitle = title();
        openHelp();
        browser().follow(bridge + "a=6&b=" + number);
        settle();
        EXPECT_FALSE(browser().isOpen()) << number;
        EXPECT_EQ(page(), shown) << number;
        EXPECT_THAT(texts(), IsEmpty()) << number;
        // The empty page has no title of its own, so the one from the play page stays.
        EXPECT_EQ(title(), playTitle) << number;

        pressBack();
        settle();
        // Back leads to the main page, not to the play page from which help was opened.
        EXPECT_EQ(page(), PageId::MainPage) << number;
        EXPECT_TRUE(sees("Play")) << number;
    }
}

} // namespace
