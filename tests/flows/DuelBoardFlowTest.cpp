/*
 * Feeds records of one duel between anna, who is signed in, and konstantin to the game page, and
 * checks what it draws, sounds and sends. Board spells out such a record with the defaults of a
 * running game, so a test names just the fields it changes. A test opens the page with one Board
 * and then polls with others, and what happens next depends on how they differ from the board
 * already drawn.
 */
#include "support/AppTest.h"

namespace {

struct Board {
    // Position in the record of the player to move: 1 is konstantin and 2 is anna, to whom the
    // page then offers Play.
    int toMove = 1;
    QString opponentsRound = "0/0/0";
    // 3725 s is 1 h 2 min 5 s, drawn as 01:02.
    int seconds = 3725;
    int winner = 0;

    operator QString() const
    {
        return QString(
                   "12!konstantin[]9[]Northern[]Tver!anna[]7[]A[]B!!!!!1!%1!!!%2*1/2/0!%3!%4!0!5,1")
            .arg(toMove)
            .arg(opponentsRound)
            .arg(seconds)
            .arg(winner);
    }
};

class DuelBoardFlow : public SignedInTest {
protected:
    // The board travels in an update frame, between the running and the finished games, which are
    // both left empty here.
    void poll(const QString& board) { host().push("ok#19#0#A#O#U#T#7#3000#1#1##" + board + "##9"); }
};

TEST_F(DuelBoardFlow, ShowsTheOwnCardFirstAndLeadsToTheOpponent)
{
    open(PageId::GamePage, Board{});
    EXPECT_THAT(texts(), IsSupersetOf({"konstant..", "Norther..", "Round 1 (01:02)", "Round 1"}));
    EXPECT_THAT(pictures(), IsSupersetOf({"/game/ok.png", "/game/er.png", "/ava_new/9.png"}));
    EXPECT_LT(named("card_anna").x(), named("card_konstantin").x());
    EXPECT_EQ(texts().count("Chat"), 1);
    EXPECT_THAT(heard(), IsEmpty());
    tap("Opponent's turn");
    tap("Tver");
    EXPECT_THAT(host().words(), ElementsAre("getuser"));
}

TEST_F(DuelBoardFlow, SmallStepsOfTheClockAddUpToASilentRedraw)
{
    open(PageId::GamePage, Board{});
    // The clock is compared with the drawn board, not with the last poll. 3705 and 3685 are 20 and
    // 40 s below the drawn 3725, so 01:02 stays; 3665 is 60 s below and brings 01:01. The empty
    // board in between changes nothing.
    poll(Board{.seconds = 3705});
    poll({});
    poll(Board{.seconds = 3685});
    EXPECT_TRUE(sees("Round 1 (01:02)"));
    poll(Board{.seconds = 3665});
    EXPECT_TRUE(sees("Round 1 (01:01)"));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(DuelBoardFlow, AChangeSoundsAndIsRedrawnUnderAnOpenWindow)
{
    open(PageId::GamePage, Board{});
    shell().windows.showText(QString("note"));
    poll(Board{.opponentsRound = "1/0/0"});
    poll(Board{.toMove = 2, .opponentsRound = "1/1/1"});
    EXPECT_EQ(sounds, (decltype(sounds){{Sound::Snd11, 0.5}, {Sound::Snd12, 0.4}}));
    // The old board lives on as one snapshot node for 300 ms, not as a second set of cards and
    // avatars.
    EXPECT_EQ(pictures().count("/ava_new/9.png"), 1);
    EXPECT_TRUE(find("screenshot"));
    advance(300ms);
    EXPECT_FALSE(find("screenshot"));

    tap("Play"); // Lands on the window's backdrop.
    EXPECT_THAT(host().received("startplay"), IsEmpty());
    settle();
    tap("Play");
    // The second tap is swallowed while the first request is pending; the error reply below frees
    // the button again.
    tap("Play");
    EXPECT_THAT(host().received("startplay"), ElementsAre("anna|key|12"));
    host().push("error#23");
    tap("Play");
    EXPECT_EQ(host().received("startplay").size(), 2);
}

TEST_F(DuelBoardFlow, ASecondRedrawSoonAfterTheFirstKeepsTheSnapshotsTime)
{
    open(PageId::GamePage, Board{});
    poll(Board{.opponentsRound = "1/0/0"});
    advance(200ms);
    poll(Board{.opponentsRound = "1/1/0"});
    // The snapshot dates from the redraw at 0 ms. The one at 200 ms neither adds another nor
    // restarts the 300 ms, so it is gone at 200 + 100.
    EXPECT_EQ(std::ranges::count(shell().content.nodes(), "screenshot", &Node::name), 1);
    advance(100ms);
    EXPECT_FALSE(find("screenshot"));
}

TEST_F(DuelBoardFlow, APlayerWithNoAnswersYetHasARoundAndTheClock)
{
    open(PageId::GamePage, Board{.opponentsRound = ""});
    EXPECT_THAT(texts(), IsSupersetOf({"konstant..", "Round 1 (01:02)", "Round 1"}));
}

TEST_F(DuelBoardFlow, AFinishedGameNamesTheWinnerAndOffersAnother)
{
    open(PageId::GamePage, Board{.toMove = 2, .winner = 1});
    EXPECT_THAT(texts(), IsSupersetOf({"Winner", "+5", "+1"}));
    EXPECT_THAT(texts(),
                Contains(testing::Truly([](auto& t) { return t.startsWith("Game over "); })));
    EXPECT_EQ(pictures().count("CoinImg"), 1);
    tap("Invite");
    EXPECT_THAT(host().received("invite"), ElementsAre("anna|key|konstantin|1"));
}

TEST_F(DuelBoardFlow, DamagedRecordsBuildWhatTheyCan)
{
    using enum PageId;
    const QString manyRounds = QString("1/2[]").repeated(1000);
    // Seven pages each get six records that are empty, cut short, overlong or made of bare
    // separators. Reaching the page at all is the whole demand, as the parsers must cope with
    // absent fields.
    for (const PageId id :
         {GamePage, ThemesPage, GameQstPage, TournsPage, TournPage, EndPage, OTournQstPage}) {
        for (const QString& record :
             {QString(), QString("!/$[]*,"), "1!a!!!!!!9!9!!!" + manyRounds + "!-5!7",
              "$$$" + manyRounds, QString("$$$a[]b*c*d[]e!f!g"), QString("0/1/////x/7,0-0//0,0")}) {
            open(id, record);
            EXPECT_EQ(page(), id);
        }
    }
}

} // namespace
