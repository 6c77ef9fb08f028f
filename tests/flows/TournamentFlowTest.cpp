/*
 * Covers tournaments from the list to the bracket and the live questions. Replies are pushed as
 * the server would send them, and the commands they or the player's taps lead to are compared.
 * Several tests share one list, whose entries are split by "!" and whose fields by "/". A large
 * part concerns taps that must count once, although links are slow and commands can be lost.
 */
#include "kit/GameSamples.h"
#include "pages/TournsPage.h"
#include "support/AppTest.h"

namespace {

using TournamentFlow = SignedInTest;

// Each tournament shows one case: 1 can be joined for 10 within a rating of 100 to 500, 2 is
// running, 3 is full with 8 of 8, and 4 has the player in it. Field positions matter, hence the
// runs of empty ones.
const QString list = "9/o/5/8/////1/0/0/0/3//1/3!8/o/6/8/////1/0/0/0/3//1/4"
                     "!1/Open/10/16/////1/100/500/0/5!2/Running/1/8/////2/0/0/0/1"
                     "!3/Full/1/8/////1/0/0/0/8!4/Mine/1/8/////1/0/0/1/2";

TEST_F(TournamentFlow, TheListShowsWhatRecruitsAndKeepsItsCountsFresh)
{
    open(PageId::TournsPage, list);
    EXPECT_THAT(texts(), IsSupersetOf({"Waiting: 3", "Waiting: ?", "Rating required: 100 - 500",
                                       "There is a set of players (5/16)", "Entry fee: 10",
                                       "All places are taken", "You are participating"}));
    // A running tournament is not listed, and limits of 0 and 0 give no rating line.
    EXPECT_FALSE(sees("Running") || sees("Entry fee: 6") || sees("Rating required: 0 - 0"));
    // The counts are asked for again after three seconds, without any tap.
    advance(3s);
    EXPECT_THAT(host().words(), ElementsAre("update", "getotournwp"));
    EXPECT_THAT(host().received("getotournwp"), ElementsAre("anna|key|9"));
    host().push("ok#19#0#A#O#U#T#7#3000#1#1####77#0#0###2#0");
    host().push("ok#96#6");
    EXPECT_THAT(texts(), IsSupersetOf({"On your account: 77", "Waiting: 6", "Waiting: 2"}));
}

TEST_F(TournamentFlow, JoiningAndWatchingStayWithTheListsKind)
{
    features().tournaments.goTournsAcr();
    host().push("ok#40#" + list);
    settle();
    EXPECT_FALSE(find("play_bt_2_1"));
    tap("Join");
    host().push("ok#42");
    tap("Join"); // The second half of a double tap.
    // The second tap fell after the acceptance but before the new list, and it must not join
    // again.
    EXPECT_THAT(host().received("accepttourn"), ElementsAre("anna|key|1"));
    host().push("ok#40#" + list);
    settle();
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd4));

    tap("Watch");
    EXPECT_THAT(host().received("gettourn"), ElementsAre("anna|key|4"));
    host().push("ok#41#4$Fifteen letters$$");
    settle();
    EXPECT_EQ(title(), "Fifteen lett..");
    EXPECT_THAT(texts(), ElementsAre(ln("NoData")));
    pressBack();
    // Kind 2 was asked for on opening, after joining and on the way back from the bracket, so it
    // is kept throughout.
    EXPECT_THAT(host().received("gettourns"),
                ElementsAre("anna|key|2", "anna|key|2", "anna|key|2"));
}

TEST_F(TournamentFlow, JoinCountsOnceUntilTheServerAnswersOrCannot)
{
    open(PageId::TournsPage, list);
    tap("Join");
    advance(2s); // A slow link.
    // No answer has come yet, so this tap is dropped. The error below ends the wait, and so does
    // opening the page again.
    tap("Join");
    EXPECT_EQ(host().received("accepttourn").size(), 1);
    host().push("error#39");
    settle();
    tap("Join");
    EXPECT_EQ(host().received("accepttourn").size(), 2);
    open(PageId::TournsPage, list);
    tap("Join");
    EXPECT_EQ(host().received("accepttourn").size(), 3);

    host().isUp = false;
    // The connection breaks while a join is waiting for its answer. That has to end the wait, or
    // the call below would be dropped like a repeated tap.
    host().hangUp();
    advance(10ms);
    host().isUp = true;
    features().tournaments.acceptTourn("1");
    advance(10ms);
    EXPECT_EQ(host().received("accepttourn").size(), 4);
}

TEST_F(TournamentFlow, AJoinThatALaterCommandTookThePlaceOfCanBeTappedAgain)
{
    open(PageId::TournsPage, list);
    host().hangUp();
    tap("Join");
    // While the link is down, this command takes the place of the waiting join, which is therefore
    // not sent at all. The next tap must not be blocked by it.
    features().tournaments.pollWaiting();
    advance(10ms);
    EXPECT_THAT(host().received("accepttourn"), IsEmpty());

    tap("Join");
    advance(10ms);
    EXPECT_THAT(host().received("accepttourn"), ElementsAre("anna|key|1"));
}

TEST(TournamentBegin, IsOnTheDevicesClock)
{
    // The offset is in seconds and the hour wraps round midnight both ways: 22 + 3 = 25 gives
    // 1:00, and 2 - 5 = -3 gives 21:00. An offset of 19800 is five and a half hours.
    EXPECT_EQ(localBeginTime(22, 3 * 3600), "1:00");
    EXPECT_EQ(localBeginTime(2, -5 * 3600), "21:00");
    EXPECT_EQ(localBeginTime(12, 19800), "17:30");
}

TEST_F(TournamentFlow, TheBracketFitsTheViewAndItsPlayersCanBeTapped)
{
    // Blanking player_7 leaves a free place in the bracket; tapping it asks for no player.
    open(PageId::TournPage, sampleBracket(8).replace("player_7", ""));
    EXPECT_THAT(texts(), IsSupersetOf({"Round 4", "Winner!", "Free place", "North U..", "7"}));
    EXPECT_LE(shell().scroller.contW, shell().layout.contMaxW);
    tap("Free place");
    tap("player_5");
    tap("Winner!");
    EXPECT_THAT(host().received("getuser"), ElementsAre("anna|key|player_5", "anna|key|player_0"));
}

TEST_F(TournamentFlow, TheZoomStepsBetweenTheFitAndTheFullSize)
{
    open(PageId::TournPage, sampleBracket(8));
    const Node& bracket = named("cont");
    const QRectF& view = shell().scroller.scrollR;
    const qreal fit = bracket.scale();
    // At the fit there is no smaller size, so the minus has no effect and the plus then adds one
    // step of 0.2.
    tap("-");
    tap("+");
    EXPECT_DOUBLE_EQ(bracket.scale(), fit + 0.2);
    for (int step = 0; step < 5; ++step)
        tap("+");
    // Further steps stop at exactly full size, where the plus button is dimmed.
    EXPECT_EQ(bracket.scale(), 1);
    EXPECT_EQ(named<Button>("bt_p").maxAlpha, 0.5);

    drag({350, 400}, {150, 300});
    tap("-");
    // The drag moved the view by 200 and 100 at full size. At 0.8 the same spot lies at 200 * 0.8
    // = 160 and 100 * 0.8 = 80.
    EXPECT_NEAR(view.x(), 160, 1);
    EXPECT_NEAR(view.y(), 80, 1);
    for (int step = 0; step < 4; ++step)
        tap("-");
    EXPECT_EQ(bracket.scale(), fit);
    EXPECT_EQ(view.topLeft(), QPointF());
    EXPECT_EQ(named<Button>("bt_m").maxAlpha, 0.5);
    EXPECT_LE(shell().scroller.contW, view.width());
}

TEST_F(TournamentFlow, ALiveQuestionTakesOneAnswerAndAlwaysReportsItsTimeOut)
{
    host().push("ok#45#3!Q?!!a!b!c!d!1/2");
    settle();
    tap("b");
    // The answer was already given with b, so only its number, 2, is sent.
    tap("c");
    host().push("ok#48#2#2");
    advance(30s);
    EXPECT_TRUE(sees(ln("OnlineTournNextTxt")));
    // Reply 98 brings the other kind of live question, whose commands lack the ending "otn".
    host().push("ok#98#3!Q?!!a!b!c!d!2/2");
    settle();
    tap("d");
    host().push("ok#48#4#1");
    advance(35s);
    // The time-out is reported for each question, even though both had been answered.
    EXPECT_THAT(host().words().filter("otourn"),
                ElementsAre("ansotournotn", "updateotournotn", "ansotourn", "updateotourn"));
    EXPECT_THAT(host().received("ansotournotn"), ElementsAre("anna|key|2"));
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd9, Sound::Snd6, Sound::Snd10));

    pressBack();
    settle();
    host().forget();
    tap("Exit");
    EXPECT_THAT(host().words(), ElementsAre("gettourns"));
}

TEST_F(TournamentFlow, ParticipantsFillTheEightPlacesInOrder)
{
    open(PageId::OTournQstPage, "3!Q?!!a!b!c!d!2/7");
    for (int seat = 0; seat < 9; ++seat)
        host().push(QString("ok#47#%1_longname#%1#1").arg(seat));
    // Nine players come for eight places numbered from 0, so the ninth, with picture 8, is not
    // shown.
    EXPECT_THAT(pictures(), Not(Contains("/ava_new/8.png")));
    tap(*named("pl_place_3").nodes().front());
    host().push("ok#48#1#1");
    advance(1s);
    // The name is cut to seven characters on screen, but the request carries it in full.
    tap("7_longn..");
    EXPECT_THAT(host().received("getuser"),
                ElementsAre("anna|key|3_longname", "anna|key|7_longname"));
}

} // namespace
