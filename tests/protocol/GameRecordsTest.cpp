/*
 * Parses duel boards, questions, game results and online tournaments from compact texts. Each
 * level of nesting has its own separator, so most samples combine several of them. Besides plain
 * reading, the tests fix the limits on absurd input, the rules for whose move it is and who may
 * join, and how two board texts are compared. Players on move and winners are counted from one in
 * a board's text.
 */
#include "protocol/records/TournamentRecords.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// Player 1 is anna and player 2 is bob; a winner of 0 leaves the game open. In the answers * parts
// the players, [] the rounds and / the marks, where 0 is open, 1 right and 2 wrong.
QString board(int toMove, int secondsLeft, int winner = 0)
{
    return QString("12!anna[]7[]Uni[]Omsk!bob[]8!!!!!2!%1!!!1/2[]0/0*2/1!%2!%3!86400!5,1")
        .arg(toMove)
        .arg(secondsLeft)
        .arg(winner);
}

} // namespace

TEST(GameStateRecord, ReadsPlayersAndTheirRounds)
{
    using enum AnswerMark;
    // The -5 seconds left are read as 0.
    const auto state = GameStateRecord::parse(board(1, -5));
    EXPECT_THAT(state, FieldsAre("12", _, 2, 0, false, QDateTime::fromSecsSinceEpoch(86400)));
    EXPECT_THAT(
        state.players,
        ElementsAre(FieldsAre("anna", "7", "Uni", "Omsk",
                              ElementsAre(ElementsAre(right, wrong), ElementsAre(open, open)), true,
                              false, 5),
                    FieldsAre("bob", "8", "", "", ElementsAre(ElementsAre(wrong, right)), false,
                              false, 1)));
    EXPECT_TRUE(state.isMoveOf("anna"));
    EXPECT_FALSE(state.isMoveOf("bob"));

    // The text still names anna as the player on move, but a game with a winner has no move left.
    const auto finished = GameStateRecord::parse(board(1, 0, 2));
    EXPECT_TRUE(finished.players[1].isWinner);
    EXPECT_FALSE(finished.isMoveOf("anna"));
}

TEST(GameStateRecord, APlayerWithNoAnswersYetHasOneOpenRound)
{
    using enum AnswerMark;
    // Returns the marks nested by player, then round, then question. The number of players follows
    // the answer lists and not the names: a lone * makes two lists, an empty text only one.
    const auto roundsOf = [](const QString& results) {
        std::vector<std::vector<std::vector<AnswerMark>>> rounds;
        for (const BoardPlayer& player :
             GameStateRecord::parse("12!anna!bob!!!!!1!1!!!" + results + "!60").players)
            rounds.push_back(player.rounds);
        return rounds;
    };
    const auto oneOpenRound = ElementsAre(ElementsAre(open));
    EXPECT_THAT(roundsOf("*2/1"),
                ElementsAre(oneOpenRound, ElementsAre(ElementsAre(wrong, right))));
    // The [] after the first round opens a second one with nothing in it, which reads as one open
    // mark.
    EXPECT_THAT(roundsOf("1[]*"),
                ElementsAre(ElementsAre(ElementsAre(right), ElementsAre(open)), oneOpenRound));
    EXPECT_THAT(roundsOf("*"), ElementsAre(oneOpenRound, oneOpenRound));
    EXPECT_THAT(roundsOf(""), ElementsAre(oneOpenRound));
}

TEST(GameStateRecord, AbsurdBoardsStayBounded)
{
    // Nine lists of a thousand rounds, each of about fifty marks, come down to 6 players, 30
    // rounds and 20 marks. Winner 77 ends the game although no player has that number, and the end
    // time stays valid for 1e300.
    const QString rounds = (QString("1/").repeated(50) + "[]").repeated(1000);
    const auto state =
        GameStateRecord::parse("1!a!b!c!d!e!f!1!1!!!" + (rounds + '*').repeated(9) + "!0!77!1e300");
    ASSERT_THAT(state.players, AllOf(SizeIs(6), Each(Field(&BoardPlayer::isWinner, false))));
    EXPECT_THAT(state.players[0].rounds, AllOf(SizeIs(30), Each(SizeIs(20))));
    EXPECT_TRUE(state.isOver);
    EXPECT_TRUE(state.endTime.isValid());
    EXPECT_THAT(GameStateRecord::parse("12").players, IsEmpty());
}

TEST(GameStateRecord, TheFirstDecidingFieldNamesTheChange)
{
    // Fields are compared in the order of the text, and a time less than 60 seconds apart counts
    // as equal: from 600, 541 is no change and 540 is. At 660 the time decides before the winner
    // is reached; at 590 it is passed over and the winner decides. The player on move stands
    // before the time, so it wins over a changed time.
    const QString shown = board(1, 600);
    const std::pair<QString, BoardChange> cases[] = {
        {shown, BoardChange::none},
        {board(1, 541), BoardChange::none},
        {board(1, 540), BoardChange::timeOnly},
        {board(1, 660, 1), BoardChange::timeOnly},
        {board(1, 590, 1), BoardChange::beyondTime},
        {board(2, 0), BoardChange::beyondTime},
        {shown + '!', BoardChange::beyondTime},
    };
    for (const auto& [text, change] : cases)
        EXPECT_EQ(GameStateRecord::changeBetween(shown, text), change) << text.toStdString();
    EXPECT_EQ(GameStateRecord::changeBetween("", shown), BoardChange::beyondTime);
}

TEST(QuestionRecords, ReadThemesAndQuestions)
{
    EXPECT_THAT(ThemeChoiceRecord::parse("12!1/Anatomy!7/Surgery!1"),
                FieldsAre("12", ElementsAre("Anatomy", "Surgery"), false));
    const auto question = FieldsAre("12", "Why?", "3.jpg", ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(GameQstRecord::parse("12!Why?!3.jpg!a!b!c!d!2!0"), FieldsAre(question, "2", true));
    // The last field is kept as the text 1/10 and also read as the number 1.
    EXPECT_THAT(OTournQstRecord::parse("12!Why?!3.jpg!a!b!c!d!1/10"),
                FieldsAre(question, "1/10", 1));
}

TEST(EndGameRecord, BuildsOneResultForEachTime)
{
    // The two times 40.5 and 52 make two results, whatever the other lists hold. The points -4
    // become 0, the surplus 9 is ignored, and the second login is empty because only anna is
    // given. The 1 before the times is the player's own index.
    const auto record = EndGameRecord::parse("1/6/15.7/3/9/First win/x/1,40.5-52/12/5,-4,9/anna");
    EXPECT_THAT(record, FieldsAre(1, 6, 15, "3", "9", "First win", Optional(QString("12")),
                                  ElementsAre(FieldsAre("anna", 5, 40.5), FieldsAre("", 0, 52)),
                                  Optional(1)));
    // Game numbers are compared by value, so 012 is still game 12.
    EXPECT_FALSE(record.isOfOtherGame("012"));
    EXPECT_TRUE(record.isOfOtherGame("13"));
}

TEST(EndGameRecord, LeavesOutWhatIsMissingOrInconsistent)
{
    // Two times without any points give no results at all.
    EXPECT_THAT(EndGameRecord::parse("0/1/0/0////0,1-2/-1/").players, IsEmpty());
    // An unusable or missing game number, here -1 and then none, never marks the result as another
    // game's.
    EXPECT_FALSE(EndGameRecord::parse("0/1/0/0////0,1-2/-1/").isOfOtherGame("13"));
    EXPECT_FALSE(EndGameRecord::parse("0/1").isOfOtherGame("13"));
    // With two results the indexes are 0 and 1, so an own index of 2 is discarded.
    EXPECT_FALSE(EndGameRecord::parse("0/1/0/0////2,1-2/5/1,1").ownIndex);
}

TEST(TournList, SeparatesTheOnlineTournamentFromThoseRecruiting)
{
    // Running is in neither list because its state is 2. Live is the first online tournament and
    // is returned, while Live2 appears nowhere, not even among those recruiting.
    const auto list =
        TournList::parse("1/Cup/5/8/any/any/any/any/1/100/500/0/7//0/0/22!2/Running/5/8/////2!"
                         "3/Live/2/8/////1/0/0/0/0//1/4!4/Live2/2/8/////1/0/0/0/0//1!"
                         "5/Full/5/8/////1/0/0/0/8!6/Mine/5/8/////1/0/0/1/2");
    // The final 12 is the default for a value this row leaves out; Cup gives its own, 22.
    EXPECT_THAT(list.online(), Optional(FieldsAre("3", "Live", 2, 8, true, 0, 0, false, Optional(0),
                                                  true, 4, 12)));
    // Full has 8 players for 8 seats and Mine is already joined, so neither can be joined.
    EXPECT_THAT(
        list.recruiting(),
        ElementsAre(FieldsAre("1", "Cup", 5, 8, true, 100, 500, false, Optional(7), false, 0, 22),
                    Property(&Tournament::canJoin, false), Property(&Tournament::canJoin, false)));
    EXPECT_TRUE(list.tournaments[0].canJoin());
}

TEST(TournBracketRecord, FindsTheWinnerColumn)
{
    // The [] parts the rounds and * the matches. The empty piece after the last [] becomes a
    // column of one match, marked as the winner's; without a trailing [] there is no such column.
    const auto record = TournBracketRecord::parse("1$Cup$$a/7/U/T/5!b/8*c!d[]a![]$11$");
    ASSERT_THAT(record,
                FieldsAre("Cup",
                          ElementsAre(FieldsAre(SizeIs(2), false), FieldsAre(SizeIs(1), false),
                                      FieldsAre(SizeIs(1), true)),
                          "11"));
    EXPECT_THAT(record.rounds[0].matches[0].players,
                ElementsAre(FieldsAre("a", "7", "U", "T", "5"), FieldsAre("b", "8", "", "", "")));
    EXPECT_THAT(TournBracketRecord::parse("1$Cup$$a!b").rounds, ElementsAre(FieldsAre(_, false)));
    EXPECT_THAT(TournBracketRecord::parse("1$Cup$$$11").rounds, IsEmpty());
    // A thousand rounds are cut to 9.
    EXPECT_THAT(TournBracketRecord::parse("$$$" + QString("a!b[]").repeated(1000)).rounds,
                SizeIs(9));
}
