/*
 * Checks the buttons that start and stop the search for an opponent. They come in pairs, _1 to
 * start and _2 to stop, and a tap just sends commands, while the server's reply decides which of
 * the two is shown. The state outlives the page, and frame 35, which reports a found game, ends
 * the search.
 */
#include "support/AppTest.h"

namespace {

using GameSearchFlow = SignedInTest;

TEST_F(GameSearchFlow, EachPairSendsItsCommandsAndFollowsOnlyTheReplies)
{
    using enum PageId;
    const struct {
        PageId page;
        QString pair;
        QStringList start;
        QString started;
        QStringList stop;
        // The last two rows share the replies 38 and 39, and either stop button calls off both
        // searches.
        QString stopped;
    } modes[] = {
        {PlayPage, "play_bt_1", {"unplayft", "play"}, "22", {"unplay"}, "21"},
        {PlayPage, "play_bt_3", {"unplay", "playft"}, "50", {"unplayft"}, "51"},
        {PlayPage, "play_bt_r", {"unplayrnk", "playrnk"}, "92", {"unplayrnk"}, "94"},
        {PlayPage, "play_bt_l", {"unplaylg", "playlg"}, "93", {"unplaylg"}, "15"},
        {TournsPage, "play_bt_2", {"unplayft3", "playft2"}, "38", {"unplayft2", "unplayotn"}, "39"},
        {TournsPage,
         "play_bt_otn",
         {"unplayotn", "unplayft2", "playotn"},
         "38",
         {"unplayotn", "unplayft2"},
         "39"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.pair.toStdString());
        const auto sentBy = [&](const char* button) {
            host().forget();
            tapNamed(mode.pair + button);
            return host().words();
        };
        const QString list = "9/o/5/8/////1/0/0/0/3//1/3";
        open(mode.page, list);
        EXPECT_EQ(sentBy("_1"), mode.start);
        // No reply has come yet, so the stop button must not appear on the strength of the tap.
        EXPECT_FALSE(named(mode.pair + "_2").visible());
        host().push("ok#" + mode.started);
        // Builds the page anew: the running search has to be remembered outside it.
        open(mode.page, list);
        EXPECT_EQ(sentBy("_2"), mode.stop);
        host().push("ok#" + mode.stopped);
        EXPECT_TRUE(named(mode.pair + "_1").visible());
    }
}

TEST_F(GameSearchFlow, AStartedGameLocksTheQuickGamesForThirtySeconds)
{
    open(PageId::TournsPage);
    host().push("ok#35#12#1");
    EXPECT_EQ(notice(), ln("GameWithYouStarts"));
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd9));
    // The first button is locked and sends nothing; both commands come from the second.
    tapNamed("play_bt_3_1");
    tapNamed("play_bt_2_1");
    EXPECT_THAT(host().words(), ElementsAre("unplayft3", "playft2"));

    // The label counts down from 30: 29 after 1 s, 1 after 29 s, and after 30 s the button has its
    // name and its effect back.
    advance(1s);
    EXPECT_TRUE(sees("29..."));
    advance(28s);
    EXPECT_TRUE(sees("1..."));
    advance(1s);
    tap(ln("FastGame"));
    EXPECT_THAT(host().received("playft"), ElementsAre("anna|key"));
}

TEST_F(GameSearchFlow, AFoundGameOpensFromThePlayPage)
{
    open(PageId::PlayPage);
    host().push("ok#22");
    // With the last field empty the game opens at once, whereas the 1 in the test above gave just
    // a notice and the lock.
    host().push("ok#35#12#");
    EXPECT_TRUE(named("play_bt_1_1").visible());
    EXPECT_THAT(host().received("getgame"), ElementsAre("anna|key|12"));
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd3));
}

} // namespace
