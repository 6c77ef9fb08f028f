/*
 * Plays duels between two signed-up players, and searches that end in games with house players, by
 * sending the app's commands and moving the test clock. A turn runs from startplay through the
 * choice of a theme to the answers, and then passes to the other player. The tests check the
 * replies, the result sent to each player under code 46, and the board, where 1 marks a right
 * answer, 2 a wrong or late one and 0 an open one.
 */
#include "host/HostFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Duels : public HostFixture {
protected:
    Fields board() { return recordOf(anna.ask("getgame", {game}), 2, "!"); }

    // Opens anna's turn, which has to come before the choice of a theme, and returns the record of
    // the first question.
    Fields firstQuestion()
    {
        anna.ask("startplay", {game});
        return recordOf(anna.ask("choosethm", {game, "2"}), 3, "!");
    }

    TestApp& anna = signUp("anna");
    TestApp& boris = signUp("boris");
    // Must stay below anna and boris: members are initialised in the order of their declaration,
    // and startDuel uses both.
    QString game = startDuel(anna, boris);
};

using Searches = HostFixture;

} // namespace

TEST_F(Duels, TwoPeopleTakeTurnsToTheEndAcrossARestart)
{
    playTurn(anna, game, true);
    EXPECT_EQ(anna.field(12, "update", {"0", game}),
              "1!anna[]0[][]!boris[]0[][]!!!!!1!2!!!1/1/1[]0/0/0[]0/0/0*0/0/0[]0/0/0[]0/0/0"
              "!86400!0!0!0,0");
    EXPECT_EQ(anna.field(11, "update"), "1/anna/boris///0.17/0/86400/2/0");
    // Boris answers the round anna has played and then opens the next, so his turn covers two
    // rounds. Anna then plays rounds 2 and 3, and boris closes with round 3. That makes 9 right
    // answers for anna and 3 for boris, the "9,3" in the results.
    playTurn(boris, game, false);
    EXPECT_EQ(board().text(11), "1/1/1[]0/0/0[]0/0/0*2/2/2[]2/2/2[]0/0/0");
    restart();
    playTurn(anna, game, true);
    playTurn(boris, game, true);

    EXPECT_THAT(anna.take(46), ElementsAre("ok#46#1/1/140/5/9/First win//0,0-0/1/9,3/anna,boris"));
    EXPECT_THAT(boris.take(46), ElementsAre("ok#46#0/1/30/1////1,0-0/1/9,3/anna,boris"));
    EXPECT_EQ(Fields(anna.ask("update"), "#").all().mid(11, 7).join('#'),
              "##1/anna/boris///1.00/0/0/2/1#105#1#0#9[][]First win");
    EXPECT_EQ(anna.points(), 3140);
    EXPECT_EQ(board().text(15), "5,1");
    EXPECT_THAT(boris.ask("startplay", {game}), Begins("ok#34#1#"));
}

TEST_F(Duels, WithEqualAnswersTheFasterPlayerWins)
{
    firstQuestion();
    // Anna's first question is already open, so these four seconds count as hers. All answers are
    // right on both sides, and the winner is seat 2, boris.
    advance(4s);
    for (TestApp* mover : {&anna, &boris, &anna, &boris})
        playTurn(*mover, game, true);
    EXPECT_EQ(board().integer(13), 2);
    EXPECT_EQ(recordOf(boris.take(46).value(0), 2, "/").text(7), "1,4-0");
}

TEST_F(Duels, NobodyAnswersOutOfTurnTwiceOrInAnothersGame)
{
    TestApp& carl = signUp("carl");
    EXPECT_EQ(anna.ask("ansqst", {game, "1"}), "error#28");
    const QString right = answerIn(firstQuestion(), true);
    EXPECT_EQ(anna.ask("choosethm", {game, "1"}), "error#26");
    // The two refusals differ: boris has a seat but not the turn, while carl has no seat in this
    // game.
    for (const char* word : {"startplay", "ansqst", "choosethm", "changethm", "delwrongqst"}) {
        EXPECT_EQ(boris.ask(word, {game, "1"}), "error#23") << word;
        EXPECT_EQ(carl.ask(word, {game, "1"}), "error#22") << word;
    }
    EXPECT_EQ(carl.field(12, "update", {"0", game}), "");
    EXPECT_THAT(anna.ask("ansqst", {game, right}), Begins("ok#32#1#" + right));
    EXPECT_EQ(anna.ask("ansqst", {game, right}), "error#29");
}

TEST_F(Duels, AnOpenQuestionOutlastsALostLinkAndALookAtTheBoard)
{
    const Fields question = firstQuestion();
    EXPECT_THAT(question.text(1), Begins("Is K &lt;3.5"));
    EXPECT_EQ(question.text(2), "7.jpg");
    EXPECT_EQ(question.size(), 9);
    restart();
    // The whole record must be equal, the order of the answers included, or a number chosen before
    // the restart would mean another answer.
    EXPECT_EQ(recordOf(anna.ask("startplay", {game}), 3, "!"), question);
    board();
    // 5 is sent when the time has run out. It counts as wrong, and the reply names the right
    // answer.
    EXPECT_EQ(anna.ask("ansqst", {game, "5"}), "ok#33#1#5#" + answerIn(question, true));
    EXPECT_THAT(board().text(11), Begins("2/0/0"));
}

TEST_F(Duels, AnAnswerPastItsThirtySecondsCountsAsTheTimeRunningOut)
{
    const QString right = answerIn(firstQuestion(), true);
    advance(32s); // Within the allowance for the link and the page.
    EXPECT_THAT(anna.ask("ansqst", {game, right}), Begins("ok#32#1#" + right));

    const Fields late = recordOf(anna.ask("startplay", {game}), 3, "!");
    // Twice 20 seconds with a new startplay in between: opening the question again must not
    // restart its time. After 40 seconds even the right answer is treated as 5, so the board shows
    // 1 and then 2.
    advance(20s);
    EXPECT_EQ(recordOf(anna.ask("startplay", {game}), 3, "!"), late) << "as after a lost link";
    advance(20s);
    const QString lateRight = answerIn(late, true);
    EXPECT_EQ(anna.ask("ansqst", {game, lateRight}), "ok#33#1#5#" + lateRight);
    EXPECT_THAT(board().text(11), Begins("1/2/0"));
}

TEST_F(Duels, HelpsCostTheirPriceOnce)
{
    const Fields offered = recordOf(anna.ask("startplay", {game}), 3, "!");
    const Fields changed = recordOf(anna.ask("changethm", {game}), 3, "!");
    EXPECT_THAT(QSet({offered.text(1), offered.text(2), changed.text(1), changed.text(2)}),
                SizeIs(4));
    EXPECT_EQ(changed.text(3), "1");
    // The second change is not charged: 100 - 5 = 95. Striking out a wrong answer then costs 3,
    // also once, which leaves 92.
    anna.ask("changethm", {game});
    EXPECT_EQ(anna.coins(), 95);

    const Fields question = firstQuestion();
    EXPECT_NE(anna.field(2, "delwrongqst", {game}), answerIn(question, true));
    EXPECT_EQ(anna.ask("delwrongqst", {game}), "error#41");
    EXPECT_EQ(anna.coins(), 92);

    // Moves on to a fresh question, where the help is still unused, so that the refusal below can
    // only come from having 2 coins when 3 are needed.
    anna.ask("ansqst", {game, "1"});
    anna.ask("startplay", {game});
    setCoins(anna, 2);
    EXPECT_EQ(anna.ask("delwrongqst", {game}), "error#36");
}

TEST_F(Duels, WhoeverLetsTheMoveExpireLosesEvenWhenAhead)
{
    playTurn(anna, game, false);
    playTurn(boris, game, true);
    const Fields question = recordOf(anna.ask("startplay", {game}), 3, "!");
    anna.ask("ansqst", {game, answerIn(question, true)});
    playTurn(anna, game, true);
    // Boris is to move and has 86400 seconds. After 23 hours the board names no winner; when the
    // 24th is over it names seat 1, anna.
    advance(23h);
    EXPECT_EQ(board().integer(13), 0);
    advance(1h);
    EXPECT_EQ(board().integer(13), 1);
    EXPECT_THAT(boris.take(46), ElementsAre(Begins("ok#46#0/1/60/0/")));
}

TEST_F(Searches, EveryDuelSearchEndsInAGameWithHousePlayers)
{
    const std::tuple<const char*, const char*, int> modes[] = {
        {"play", "ok#22", 2},   {"playft", "ok#50", 2},  {"playrnk", "ok#92", 2},
        {"playlg", "ok#93", 2}, {"playacr", "ok#99", 2}, {"playft3", "ok#78", 4},
    };
    TestApp& anna = signUp("anna");
    for (const auto& [word, started, seats] : modes) {
        SCOPED_TRACE(word);
        EXPECT_EQ(anna.ask(word), started);
        // House players step in at five seconds and not before, so nothing may have started after
        // four.
        advance(4s);
        EXPECT_THAT(anna.take(35), IsEmpty());
        advance(1s);
        const QString game = Fields(anna.take(35).value(0), "#").text(2);
        playOut(anna, game, true);
        const Fields end = recordOf(anna.take(46).value(0), 2, "/");
        EXPECT_EQ(end.text(0), "1");
        // Everyone at the table except anna must be a house player: one in the modes for two,
        // three in the mode for four.
        EXPECT_EQ(end.split(10, ",").all().filter("Bot_").size(), seats - 1);
    }
    EXPECT_GT(stored("SELECT sum(asked - correct) FROM theme_results").toInt(), 0);
}

TEST_F(Searches, ACancelledOrAbandonedSearchStartsNothingAndCostsNothing)
{
    TestApp& anna = signUp("anna");
    TestApp& boris = signUp("boris");
    const std::pair<const char*, int> cancels[] = {
        {"unplay", 21},    {"unplayft", 51},  {"unplayrnk", 94},  {"unplaylg", 95},
        {"unplayft3", 79}, {"unplayotn", 39}, {"unplayacr", 100}, {"unplayft2", 39},
    };
    anna.ask("play");
    anna.ask("playft2");
    // Only two of these searches are running; cancelling one that was never started gets the same
    // kind of reply.
    for (const auto& [word, code] : cancels)
        EXPECT_EQ(anna.ask(word), "ok#" + QString::number(code));
    boris.ask("playft2");
    boris.ask("gooffline");
    // Twice the five seconds after which a search turns into a game. Going offline has to end
    // boris's search just as a cancel does.
    advance(10s);
    EXPECT_THAT(anna.inbox, IsEmpty());
    EXPECT_THAT(boris.inbox, ElementsAre("ok#15"));
    EXPECT_EQ(anna.coins() + boris.coins(), 200);
}

TEST_F(Searches, AGameEndsThePlayersOtherSearches)
{
    TestApp& anna = signUp("anna");
    anna.ask("playrnk");
    anna.ask("playlg");
    // Long enough for both searches to find a game, so a single start shows that the first one
    // ended the other.
    advance(20s);
    EXPECT_THAT(anna.take(35), SizeIs(1));
}
