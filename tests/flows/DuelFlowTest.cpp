/*
 * Plays a duel from the choice of a theme to the end page by pushing server frames, tapping and
 * moving the clock, then compares the commands sent with the page shown. Frame 31 makes the app
 * ask to play, 29 brings themes, 30 a question, 32 and 33 the verdict on an answer, 34 the end of
 * a round and 46 the result of a game. Tests that tap in the middle of a transition use advance
 * with exact times, since settle would let the transition finish. The later tests are about the
 * wait of some two seconds between frame 46 and its end page.
 */
#include "elements/Confetti.h"
#include "platform/Snapshot.h"
#include "support/AppTest.h"

namespace {

// Game id, question, picture (none), four answers, question number and whether a wrong answer was
// already removed. Tags must appear as typed, while entities are decoded: "K &gt;5" is shown as "K
// >5".
const QString question = "12!Largest artery?!!Aorta!Carotid!<u>Femoral!K &gt;5!1!0";

class DuelFlow : public SignedInTest {
protected:
    // Opens the page directly, so no play request is on record when a test starts.
    void ask() { open(PageId::GameQstPage, question); }

    /// The colour at the page's edge just above an answer, where only its band can be.
    Rgb bandOf(int answer)
    {
        const QRectF spot(0, named("ans_" + QString::number(answer)).y() - 6, 1, 1);
        // The mask drops the alpha byte, so that the pixel compares equal to a plain colour
        // constant.
        return snapshot(shell().content, spot, 1).pixel(0, 0) & 0xFFFFFF;
    }
};

TEST_F(DuelFlow, ATurnGoesFromTheThemesToTheQuestion)
{
    host().push("ok#31#12");
    EXPECT_THAT(host().received("startplay"), ElementsAre("anna|key|12"));
    host().push("ok#29##12!5/Anatomy!8/Surgery!0");
    settle();
    tapNamed("refresh");
    EXPECT_THAT(host().received("changethm"), ElementsAre("anna|key|12"));
    host().push("ok#29##12!3/Physiology!8/Surgery!1");
    settle();
    // The last field is now 1, so the change of themes, with its price and picture, is no longer
    // offered.
    EXPECT_THAT(texts(), ElementsAre("Physiology", "Surgery"));
    EXPECT_THAT(pictures(), IsEmpty());
    EXPECT_NE(notice(), ln("ThmTurn"));

    tap("Surgery");
    // The theme goes out as its place in the list, 2, and not as its id, 8.
    EXPECT_THAT(host().received("choosethm"), ElementsAre("anna|key|12|2"));
    host().push("ok#30##" + question + "#Surgery");
    settle();
    EXPECT_EQ(notice(), "Theme: Surgery");
    EXPECT_THAT(texts(), IsSupersetOf({"Question: 1", "Largest artery?", "<u>Femoral", "K >5"}));
    // Themes that arrive while a question is shown are announced by a notice; the earlier ones,
    // which opened their own page, were not.
    host().push("ok#29##12!3/Physiology!8/Surgery!1");
    EXPECT_EQ(notice(), ln("ThmTurn"));
}

TEST_F(DuelFlow, ADoubleTapOnTheThemesPageCountsOnce)
{
    for (const auto& [text, word] :
         {std::pair{"Surgery", "choosethm"}, {"   = 5  ", "changethm"}}) {
        open(PageId::ThemesPage, "12!5/Anatomy!8/Surgery!0");
        tap(text);
        advance(100ms);
        tap(text);
        EXPECT_EQ(host().received(word).size(), 1) << word;
    }
}

TEST_F(DuelFlow, ADoubleTapOnNextNeitherAsksTwiceNorAnswersTheNextQuestion)
{
    ask();
    host().push("ok#32#12#1");
    advance(1s);
    // With the verdict in, this tap counts as Next and sends startplay.
    tap("Aorta"); // The overlay lies over it.
    host().push("ok#30##" + question);
    // These taps come 90, 180 and 270 ms after the new question and must not answer it. Otherwise
    // a hasty double tap on Next would pick Aorta unread.
    for (int again = 0; again < 3; ++again) {
        advance(90ms);
        tap("Aorta");
    }
    settle();
    tap("Carotid");
    EXPECT_THAT(host().received("startplay"), ElementsAre("anna|key|12"));
    EXPECT_THAT(host().received("ansqst"), ElementsAre("anna|key|12|2"));
}

TEST_F(DuelFlow, OnlyTheFirstAnswerIsSent)
{
    ask();
    tap("Carotid");
    tap("Aorta");
    // Runs past the 30 s limit to show that an answered question is not given up as well.
    advance(31s);
    EXPECT_THAT(host().received("ansqst"), ElementsAre("anna|key|12|2"));
}

TEST_F(DuelFlow, TheThirtiethTickGivesTheQuestionUpUnlessItWasLeft)
{
    ask();
    advance(29s);
    EXPECT_TRUE(sees("1"));
    EXPECT_THAT(host().received("ansqst"), IsEmpty());
    advance(1s);
    tap("Aorta");
    // The second question is replaced by another page before its time runs out. Its countdown must
    // end with it, or a second "12|5" would follow. Answers are numbered 1 to 4, and 5 means that
    // none was given.
    ask();
    open(PageId::OTournQstPage, question);
    advance(31s);
    EXPECT_THAT(host().received("ansqst"), ElementsAre("anna|key|12|5"));
}

TEST_F(DuelFlow, LeavingAsksForTheBoardAndThenGivesUp)
{
    ask();
    pressBack();
    settle();
    // Clears the record, so that the two commands and their order are those of Exit alone.
    host().forget();
    tap("Exit");
    EXPECT_THAT(host().words(), ElementsAre("getgame", "ansqst"));
    EXPECT_THAT(host().received("ansqst"), ElementsAre("anna|key|12|5"));
}

TEST_F(DuelFlow, AWrongAnswerIsMarkedStepByStep)
{
    ask();
    // Game 12, answer 2 chosen, answer 4 right. The wrong choice is coloured at once, the right
    // one within 500 ms, and Next appears later still.
    host().push("ok#33#12#2#4");
    EXPECT_EQ(bandOf(2), COLOR6);
    EXPECT_NE(bandOf(4), COLOR5);
    EXPECT_EQ(named("ans_1").alpha(), 0.7);
    advance(500ms);
    EXPECT_EQ(bandOf(4), COLOR5);
    EXPECT_FALSE(sees("Next"));
    // Longer than the 30 s limit: the verdict has stopped the countdown, so no giving up is sent.
    advance(40s);
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd10));
    EXPECT_THAT(host().received("ansqst"), IsEmpty());
    tap("Next");
    host().push("ok#34#13#1");
    EXPECT_THAT(host().received("startplay"), ElementsAre("anna|key|12"));
    EXPECT_THAT(host().received("getgame"), ElementsAre("anna|key|13"));
}

TEST_F(DuelFlow, AQuestionCanBeReportedWithoutMovingOn)
{
    ask();
    host().push("ok#32#12#1");
    EXPECT_EQ(bandOf(1), COLOR5);
    advance(500ms);
    tap(ln("ReportQst"));
    settle();
    // Nothing has been typed yet, so this Send sends no report and leaves the window open for the
    // next one.
    tap("Send");
    type("report_mess", "Typo");
    tap("Send");
    host().push("ok#64");
    EXPECT_THAT(host().received("reportqst"), ElementsAre("anna|key|Typo"));
    EXPECT_THAT(host().received("startplay"), IsEmpty());
    EXPECT_FALSE(shell().windows.isAnyShown());
}

TEST_F(DuelFlow, AWrongAnswerCanBeBoughtAwayOnce)
{
    ask();
    tapNamed("del_wr_ans_cn");
    EXPECT_THAT(host().received("delwrongqst"), ElementsAre("anna|key|12"));
    // Both nodes of the button go at once, before the reply, so a second tap cannot buy twice.
    EXPECT_FALSE(named("del_wr_ans").visible() || named("del_wr_ans_cn").visible());
    host().push("ok#44#2");
    EXPECT_FALSE(sees("Carotid"));
    open(PageId::GameQstPage, question.chopped(1) + "1");
    EXPECT_FALSE(named("del_wr_ans").visible() || named("del_wr_ans_cn").visible());
}

TEST_F(DuelFlow, TheWrongAnswerRemovalTakesATapWhileTheQuestionFadesIn)
{
    host().push("ok#31#12");
    host().push("ok#30##" + question);
    advance(200ms);
    ASSERT_EQ(page(), PageId::GameQstPage);
    // Guards the premise: the tap must fall into the transition. Answers ignore taps at that
    // stage, but this button must not.
    ASSERT_FALSE(shell().pageSwitch.isAtRest());
    tapNamed("del_wr_ans_cn");
    EXPECT_THAT(host().received("delwrongqst"), ElementsAre("anna|key|12"));
    EXPECT_FALSE(named("del_wr_ans").visible() || named("del_wr_ans_cn").visible());
}

TEST_F(DuelFlow, LongTextsPushTheirNeighboursDown)
{
    const QString words = QString("many words ").repeated(60);
    open(PageId::GameQstPage, "12!" + words + "!1.jpg!" + words + "!b!c!d!1!0");
    EXPECT_LT(named("ans_txt").bottom(), named("ans_1").y());
    EXPECT_LT(named("ans_1").bottom(), named("ans_2").y());
    tap("d");
    EXPECT_THAT(host().received("ansqst"), ElementsAre("anna|key|12|4"));
}

TEST_F(DuelFlow, TheEndPageInterruptsOnlyWhatBelongsToItsGame)
{
    using enum PageId;
    // The last field of the longer records is the id of the finished game. The question and themes
    // pages, both showing game 12, yield to their own game, and the themes page also to -1. The
    // tournament question goes by the second field, yielding to 6 and 9 but not to 1. The play
    // page yields even to game 13.
    const struct {
        PageId shown;
        const char* record;
        bool interrupts;
    } cases[] = {
        {GameQstPage, "0/1/0/0/////12", true}, {GameQstPage, "0/1/0/0/////13", false},
        {ThemesPage, "0/1/0/0/////-1", true},  {ThemesPage, "0/1/0/0/////13", false},
        {OTournQstPage, "0/6", true},          {OTournQstPage, "0/9", true},
        {OTournQstPage, "0/1", false},         {TasksTypesPage, "0/1", false},
        {PlayPage, "0/1/0/0/////13", true},
    };
    for (const auto& [shown, record, interrupts] : cases) {
        SCOPED_TRACE(testing::Message() << int(shown) << " " << record);
        open(shown, question);
        host().push(QString("ok#46#") + record);
        // A result that does not interrupt is at least announced by a notice.
        EXPECT_TRUE(interrupts || notice() == ln("OneOfGamesEnded"));
        advance(1900ms);
        EXPECT_EQ(page(), shown);
        settle();
        EXPECT_EQ(page(), interrupts ? EndPage : shown);
    }
}

TEST_F(DuelFlow, OnceTheGameIsOverItsEndPageComesWhateverIsTappedBeforeIt)
{
    // What the host answers a play request on a duel that is over: the round is over, then the
    // board that it leads to; and an error for a move made too late.
    const QString lateFrames[] = {
        "ok#34#12#3", "ok#28#12!anna[]7[]A[]B!boris[]9[]C[]D!!!!!3!1!!!1*2!0!1!0!5,1", "error#23"};
    // Two taps fall before the end page sets off, the last just after it.
    for (const Millis tapAt : {1500ms, 1990ms, 2050ms}) {
        SCOPED_TRACE(tapAt.count());
        host().forget();
        ask();
        host().push("ok#32#12#1");
        host().push("ok#46#0/1/0/0/////12");
        advance(tapAt);
        tap("Next");
        advance(30ms);
        // Frame 34 would normally send getgame, and frame 28 opens a board. Neither may displace
        // the end page that is due.
        for (const QString& frame : lateFrames)
            host().push(frame);
        advance(3s);
        EXPECT_EQ(page(), PageId::EndPage);
        EXPECT_THAT(host().received("startplay"), IsEmpty());
        EXPECT_THAT(host().received("getgame"), IsEmpty());
    }
}

TEST_F(DuelFlow, AGameOverWhileAnotherEndPageIsOnItsWayBringsItsOwnAsSurely)
{
    host().push("ok#46#0/1/10");
    advance(2050ms);
    host().push("ok#46#1/1/30");
    settle();
    ASSERT_TRUE(sees("Points: 10"));

    advance(950ms);
    tapMenuItem("Friends"); // A moment before the second end page, and a slow host answers.
    advance(700ms);
    // Replies only if the tap got through to the host, in which case the friends page would
    // compete with the second end page. The tap is expected to be swallowed, so the loop should
    // find nothing.
    for (const QString& asked [[maybe_unused]] : host().received("getfriends"))
        host().push("ok#61#vera");
    settle();
    EXPECT_EQ(page(), PageId::EndPage);
    EXPECT_TRUE(sees("Points: 30"));
    EXPECT_THAT(host().received("getfriends"), IsEmpty());
}

TEST_F(DuelFlow, AMainPageRebuiltWhileTheEndPageIsOnItsWayLetsThePlayerGoOn)
{
    // The server refuses the stored password, changed on another device, just as the end page
    // sets off, and the main page shown is rebuilt.
    host().push("ok#46#0/1/10");
    advance(2050ms);
    host().push("error#10");
    advance(3s);
    EXPECT_EQ(page(), PageId::EndPage);
    tapMenuItem("Friends");
    // Exactly one request: the menu works again once the end page has arrived.
    EXPECT_EQ(host().received("getfriends").size(), 1);
}

TEST_F(DuelFlow, AGameThatStartsWhileAnEndPageIsComingIsNamedInANotice)
{
    host().push("ok#46#0/1/10");
    advance(1s);
    host().push("ok#35#13#0");
    EXPECT_EQ(notice(), ln("GameWithYouStarts"));
    advance(2s);
    EXPECT_EQ(page(), PageId::EndPage);
}

TEST_F(DuelFlow, AnEndPageThatASignOutCallsOffHoldsNothingBack)
{
    host().push("ok#46#0/1");
    tapMenuItem("Settings");
    settle();
    tap("Exit");
    advance(2s);
    EXPECT_EQ(page(), PageId::MainPage);

    host().push("ok#3#vera#key2#7#U#10#1#1#V#V#T#1#1###,,,#");
    settle();
    // The lock that an expected end page puts on the menu must have gone with the sign-out, or the
    // next player could not leave the main page.
    tapMenuItem("Friends");
    settle();
    EXPECT_THAT(host().received("getfriends"), ElementsAre("vera|key2"));
}

TEST_F(DuelFlow, AWinBringsChartsAndConfettiThatLetsTapsThrough)
{
    // The record lists boris first, with 74 s against 52 s, but the charts put the signed-in
    // player first as "You". Points lose their fraction, 120.7 becoming 120, and 5 right answers
    // each make a draw in that chart.
    open(PageId::EndPage, "1/1/120.7/5/9/First win//1,74-52/12/5,5/boris,anna");
    EXPECT_THAT(texts(), ElementsAre("+2", "Coins: 5", "Points: 120", testing::_,
                                     "Right answers:", "5", "You", "5", "boris", ln("DrawTxt"),
                                     "Time to answer:", "52 s", "You", "74 s", "boris"));
    EXPECT_THAT(pictures(), IsSupersetOf({"/end_img/0-1.png", "/rewards/9.png"}));
    advance(30s);
    EXPECT_EQ(named<Confetti>("confetti").totalPieces_num(), 200);
    // The confetti covers the page, yet the tap has to reach the button below it.
    tap("+2");
    EXPECT_THAT(host().received("playrewvideo"), ElementsAre("anna|key"));

    // The leading 0 is a loss: no confetti and another sound. With 2 right answers against 5 the
    // draw text is absent too.
    open(PageId::EndPage, "0/1/30/1////0,74-52/12/2,5");
    EXPECT_FALSE(find("confetti"));
    EXPECT_FALSE(sees(ln("DrawTxt")));
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd8, Sound::Snd7));
    tapNamed("result");
    settle();
    EXPECT_EQ(page(), PageId::MainPage);
}

TEST_F(DuelFlow, ConfettiIsToppedUpInBatchesAndRunsOutOnceStopped)
{
    auto& confetti = shell().content.add<Confetti>(clock(), shell().platform.random,
                                                   QSizeF(400, 500), Confetti::Attributes{});
    confetti.start();
    advance(1s);
    // One piece and 60 batches of four make 241. The tolerance is one batch, for a frame more or
    // less at the end of the second.
    EXPECT_NEAR(confetti.totalPieces_num(), 1 + 60 * 4, 4);
    confetti.stop();
    advance(2s); // The shortest fall takes 3.7 seconds, and the longest, with its delay, 13.
    EXPECT_NEAR(confetti.totalPieces_num(), 1 + 60 * 4, 4);
    advance(11s);
    EXPECT_EQ(confetti.totalPieces_num(), 0);
    confetti.start();
    advance(1s);
    // Unlike stop, which lets the pieces finish falling, remove clears them well within the
    // shortest fall.
    confetti.remove();
    advance(1s);
    EXPECT_EQ(confetti.totalPieces_num(), 0);
}

} // namespace
