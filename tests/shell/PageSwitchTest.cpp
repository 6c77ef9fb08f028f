/*
 * Drives the page switch of a signed-in app through its fade, its wait for data and its watchdog.
 * The fixture notes the loaded data each time a page is built, so a test can tell how often that
 * happened and from what.
 */
#include "support/AppTest.h"

namespace {

using enum PageId;

class Switching : public SignedInTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so pages built during it are not recorded.
        SignedInTest::SetUp();
        pages().building.connect([this](PageId) { builtFrom << pages().loadedData; });
    }

    PageSwitch& pages() { return shell().pageSwitch; }

    QStringList builtFrom;
};

TEST_F(Switching, ThePageIsBuiltAfterTheFadeFromTheFirstDataMeantForIt)
{
    pages().hideContent(StatPage, Await::Data);
    // Data offered for a page other than the awaited one is dropped, and once "first" is in,
    // "second" does not replace it.
    pages().offerTo(AvaPage, "another page's");
    pages().setLoadedData("first");
    pages().setLoadedData("second");
    advance(150ms);
    EXPECT_EQ(page(), MainPage);
    settle();
    EXPECT_THAT(builtFrom, ElementsAre("first"));

    // With the page already built, new data builds it again at once, without another fade.
    pages().setLoadedData("pushed");
    EXPECT_THAT(builtFrom, ElementsAre("first", "pushed"));
    EXPECT_EQ(shell().content.alpha(), 1);
}

TEST_F(Switching, AReplyThatPicksItsPageBringsItsOwnData)
{
    pages().openWith(AvaPage, "avatars");
    pages().redirectTo(StatPage, "statistics");
    settle();

    EXPECT_EQ(page(), StatPage);
    EXPECT_THAT(builtFrom, ElementsAre("statistics"));
}

TEST_F(Switching, TheWatchdogCountsFromTheFirstSwitchAndLateDataBuildsNothing)
{
    pages().hideContent(AvaPage, Await::Data);
    advance(3s);
    pages().hideContent(StatPage, Await::Data);
    // This is 4999 ms after the first switch, as the second one did not restart the count, and the
    // content is still hidden.
    advance(1999ms);
    EXPECT_EQ(shell().content.alpha(), 0);
    settle();
    pages().setLoadedData("late");
    settle();

    EXPECT_THAT(builtFrom, IsEmpty());
    EXPECT_EQ(shell().content.alpha(), 1);
    EXPECT_TRUE(shell().connectionIcons.ieE.visible());
    advance(15s);
    EXPECT_FALSE(shell().connectionIcons.ieE.visible());
}

TEST_F(Switching, AnErrorFrameBringsTheOldPageBackWithoutTheIcon)
{
    features().account.goStat();
    settle();
    host().push("error#18");
    EXPECT_EQ(notice(), ln("UserNotFound"));
    // Six seconds outlast the watchdog, so one left running would have shown the icon by now.
    advance(6s);

    EXPECT_EQ(page(), MainPage);
    EXPECT_EQ(shell().content.alpha(), 1);
    EXPECT_FALSE(shell().connectionIcons.ieE.visible());
    EXPECT_EQ(notice(), "");
}

TEST_F(Switching, ASwitchStartedDuringABuildFollowsIt)
{
    pages().building.connect([this](PageId page) {
        // The signal fires for StatPage too, so without this test the handler would start a switch
        // from each build.
        if (page == RegPage)
            pages().openWith(StatPage, "statistics");
    });

    open(RegPage, "registration");
    advance(6s);

    EXPECT_THAT(builtFrom, ElementsAre("registration", "statistics"));
    EXPECT_FALSE(shell().connectionIcons.ieE.visible());
}

TEST_F(Switching, OnlySomePagesComeBackWhereTheyWereLeft)
{
    for (const auto& [left, kept] : {std::pair(MainPage, 60), {LoginPage, 0}}) {
        open(left);
        // The tall rectangle gives the content enough height to be scrolled by 60.
        shell().content.add().fillRect({0, 0, 1, 2000}, 0);
        shell().scroller.initScroll();
        shell().scroller.setOffset({0, 60});
        open(PageId(47));
        EXPECT_THAT(texts(), IsEmpty());
        open(left);
        EXPECT_EQ(shell().scroller.scrollR.y(), kept);
    }
}

} // namespace
