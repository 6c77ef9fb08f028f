/*
 * Parses the texts that describe a game's start, board, theme choice, question and final result,
 * and compares two board texts to tell what has changed. A board is split at "!" first, then at
 * other separators within single fields. Seat numbers from 1 link a player's card with the
 * results, the move, the winner and the coins. boardPlayers calls boardPlayer for a seat, which
 * goes down through roundFrom to markFrom for the single answers.
 */
#include "protocol/records/DuelRecords.h"

#include "protocol/records/Parsing.h"

namespace {

/// No more fit between the game id and the current round.
constexpr qsizetype maxBoardPlayers = 6;
constexpr qsizetype maxRounds = 30;
constexpr qsizetype maxQuestionsPerRound = 20;
constexpr qsizetype maxChartPlayers = 16;
constexpr double maxAnswerSeconds = 1e9;

// Shared by parse and changeBetween, which must agree on where the time stands.
constexpr qsizetype secondsLeftField = 12;
constexpr double secondsWorthRedrawing = 60;

/// On the wire "[]" stands for "#", which would split the frame.
Fields boardFields(QString text)
{
    return {text.replace("[]", "#"), "!"};
}

AnswerMark markFrom(const QString& text)
{
    if (text == u"1")
        return AnswerMark::right;
    return text == u"2" ? AnswerMark::wrong : AnswerMark::open;
}

std::vector<AnswerMark> roundFrom(const QString& text)
{
    // "1/2/0" gives right, wrong and open.
    return parseEach(atLeastOnePiece(text, "/", maxQuestionsPerRound), markFrom);
}

BoardPlayer boardPlayer(const Fields& board, int seat, const QString& results)
{
    const Fields card = board.split(seat, "#");
    // Card, move and winner use the seat number itself, while the coins are a list counted from 0,
    // so seat 2 reads index 1.
    return {.login = card.text(0),
            .avatarId = card.text(1),
            .infoLine1 = card.text(2),
            .infoLine2 = card.text(3),
            .rounds = parseEach(atLeastOnePiece(results, "#", maxRounds), roundFrom),
            .isToMove = board.integer(8) == seat,
            .isWinner = board.integer(13) == seat,
            .coinsWon = board.split(15, ",").integer(seat - 1)};
}

std::vector<BoardPlayer> boardPlayers(const Fields& board)
{
    std::vector<BoardPlayer> players;
    const Fields results = atLeastOnePiece(board.text(11), "*", maxBoardPlayers);
    // Players' results are parted by "*" and rounds by "#": "1/2#1*2/2#0" describes two players
    // with two rounds each. The loop ends at the first seat that has no card.
    for (int seat = 1; seat <= results.size() && board.has(seat); ++seat)
        players.push_back(boardPlayer(board, seat, results.text(seat - 1)));
    return players;
}

std::vector<PlayerResult> playerResults(const Fields& record)
{
    const Fields times = record.split(7, ",").split(1, "-", maxChartPlayers);
    const Fields rightAnswers = record.split(9, ",");
    const Fields logins = record.split(10, ",");
    std::vector<PlayerResult> players;
    // Field 7 "1,12.5-8", field 9 "3,5" and field 10 "ann,bob" give ann 3 right answers in 12.5
    // seconds and bob 5 in 8. The times set the number of players, and without right answers the
    // list stays empty.
    for (qsizetype index = 0; index < times.size() && !rightAnswers.isEmpty(); ++index) {
        players.push_back({logins.text(index), std::max(0, rightAnswers.integer(index)),
                           std::clamp(times.number(index), 0.0, maxAnswerSeconds)});
    }
    return players;
}

} // namespace

GameStartRecord GameStartRecord::parse(const ReplyFrame& reply)
{
    return {reply.fields.text(2), reply.fields.optionalInteger(3)};
}

GameStateRecord GameStateRecord::parse(const QString& text)
{
    const Fields fields = boardFields(text);
    return {.gameId = fields.text(0),
            .players = boardPlayers(fields),
            .currentRound = fields.integer(7),
            .secondsLeft = std::max(0, fields.integer(secondsLeftField)),
            .isOver = fields.number(13) > 0,
            .endTime = fromUnixTime(fields.number(14))};
}

BoardChange GameStateRecord::changeBetween(const QString& previous, const QString& current)
{
    const Fields before = boardFields(previous);
    const Fields after = boardFields(current);
    for (qsizetype index = 0; index < after.size(); ++index) {
        if (index == secondsLeftField && before.has(index)) {
            // With the earlier fields equal, going from 300 to 250 seconds is passed over, while
            // 300 to 240 reaches the limit of 60.
            if (std::abs(after.number(index) - before.number(index)) >= secondsWorthRedrawing)
                return BoardChange::timeOnly;
        } else if (before.optionalText(index) != after.text(index)) {
            // A field that the previous text did not have also counts as a change, even when it is
            // empty.
            return BoardChange::beyondTime;
        }
    }
    return BoardChange::none;
}

bool GameStateRecord::isMoveOf(const QString& login) const
{
    return !isOver && std::ranges::any_of(players, [&](const BoardPlayer& player) {
        return player.isToMove && player.login == login;
    });
}

ThemeChoiceRecord ThemeChoiceRecord::parse(const QString& text)
{
    const Fields fields(text, "!");
    // Of fields 1 and 2 only the second piece is used, so "7/History" gives "History". The refresh
    // is offered while field 3 is zero or less.
    return {.gameId = fields.text(0),
            .themeNames = {fields.split(1, "/").text(1), fields.split(2, "/").text(1)},
            .offersRefresh = fields.number(3) <= 0};
}

QuizQuestion QuizQuestion::parse(const Fields& fields)
{
    return {.gameId = fields.text(0),
            .text = fields.text(1),
            .picture = fields.text(2),
            .answers = {fields.text(3), fields.text(4), fields.text(5), fields.text(6)}};
}

GameQstRecord GameQstRecord::parse(const QString& text)
{
    const Fields fields(text, "!");
    return {QuizQuestion::parse(fields), fields.text(7), fields.number(8) <= 0};
}

EndGameRecord EndGameRecord::parse(const QString& text)
{
    const Fields fields(text, "/");
    EndGameRecord record{.result = fields.integer(0),
                         .kind = fields.integer(1),
                         .points = roundedDown(fields.number(2)),
                         .coins = fields.text(3),
                         .rewardId = fields.text(4),
                         .rewardText = fields.text(5),
                         .players = playerResults(fields)};
    // An empty field or -1 leaves gameId unset, and isOfOtherGame then answers false.
    if (!fields.text(8).isEmpty() && fields.number(8) != -1)
        record.gameId = fields.text(8);
    // The first part of field 7 is the player's own index, counted from 0; it is kept only if it
    // points into the list.
    if (const int own = fields.split(7, ",").integer(0);
        own >= 0 && own < std::ssize(record.players))
        record.ownIndex = own;
    return record;
}

bool EndGameRecord::isOfOtherGame(const QString& id) const
{
    // The ids are compared as numbers, so a difference in spelling such as "07" and "7" does not
    // make another game.
    return gameId && toNumber(*gameId) != toNumber(id);
}
