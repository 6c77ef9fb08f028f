/*
 * Reads the tournament list, the bracket, and the questions and answers of online tournaments. A
 * bracket is nested: rounds split at "[]", matches at "*", players at "!" and a player's fields at
 * "/". Each level hands its pieces to the next one's function, and empty pieces are kept so that
 * positions hold.
 */
#include "protocol/records/TournamentRecords.h"

#include "protocol/records/Parsing.h"

namespace {

constexpr int defaultBeginHour = 12;
constexpr int lastHour = 23;

/// Room for 256 players in pairs, and the winner.
constexpr qsizetype maxBracketRounds = 9;
// A first round of 128 matches halves down to a single one in 8 rounds; the winner's column makes
// the ninth.
constexpr qsizetype maxMatchesPerRound = 128;
constexpr qsizetype maxPlayersPerMatch = 8;

// An empty text gives 12, while a number is forced into the day: "30" gives 23.
int beginHour(const QString& text)
{
    return text.isEmpty() ? defaultBeginHour : std::clamp(toInteger(text), 0, lastHour);
}

Tournament tournamentFrom(const Fields& fields)
{
    return {.id = fields.text(0),
            .name = fields.text(1),
            .price = fields.integer(2),
            .places = fields.integer(3),
            .isRecruiting = fields.flag(8),
            .lowestRating = fields.integer(9),
            .highestRating = fields.integer(10),
            .isJoined = fields.flag(11),
            .registered = fields.optionalInteger(12),
            .isOnline = fields.flag(14),
            .waiting = fields.integer(15),
            .beginHourUtc = beginHour(fields.text(16))};
}

BracketPlayer playerFrom(const QString& text)
{
    const Fields fields(text, "/");
    return {fields.text(0), fields.text(1), fields.text(2), fields.text(3), fields.text(4)};
}

// An empty text still gives one player with empty fields, a free place, so that a match is never
// without players.
BracketMatch matchFrom(const QString& text)
{
    return {parseEach(atLeastOnePiece(text, "!", maxPlayersPerMatch), playerFrom)};
}

BracketRound bracketRoundFrom(const QString& text)
{
    return {parseEach(atLeastOnePiece(text, "*", maxMatchesPerRound), matchFrom)};
}

} // namespace

TournList TournList::parse(const QString& text)
{
    return {parseList(text, {"!", "/"}, tournamentFrom)};
}

std::optional<Tournament> TournList::online() const
{
    // Returns a copy of the first match in list order, or nullopt when there is none.
    const auto found = std::ranges::find_if(tournaments, &Tournament::isOnline);
    return found == tournaments.end() ? std::nullopt : std::optional(*found);
}

std::vector<Tournament> TournList::recruiting() const
{
    // Works on a copy, so the full list stays intact and the order is kept.
    std::vector<Tournament> open = tournaments;
    std::erase_if(open,
                  [](const Tournament& entry) { return entry.isOnline || !entry.isRecruiting; });
    return open;
}

TournBracketRecord TournBracketRecord::parse(const QString& text)
{
    const Fields fields(text, "$");
    auto rounds = parseEach(fields.split(3, "[]", maxBracketRounds), bracketRoundFrom);
    // Starts at 1 because each round is compared with the one before. With 2, 1 and 1 matches, the
    // second round is the final and only the third is the winner's column.
    for (size_t index = 1; index < rounds.size(); ++index) {
        rounds[index].isWinnerColumn =
            rounds[index].matches.size() == 1 && rounds[index - 1].matches.size() == 1;
    }
    return {fields.text(1), rounds, fields.text(4)};
}

OTournQstRecord OTournQstRecord::parse(const QString& text)
{
    const Fields fields(text, "!");
    // Field 7 is read twice: "3/10" is kept whole as the counter, and its first part gives the
    // number 3.
    return {QuizQuestion::parse(fields), fields.text(7), fields.split(7, "/").integer(0)};
}

OTournAnswerRecord OTournAnswerRecord::parse(const ReplyFrame& reply)
{
    const Fields& fields = reply.fields;
    // The verdict compares the two fields as texts, not as the integers stored beside them.
    return {fields.integer(2), fields.integer(3), fields.text(2) == fields.text(3)};
}

ParticipantAnswerRecord ParticipantAnswerRecord::parse(const ReplyFrame& reply)
{
    return {reply.fields.text(2), reply.fields.text(3), reply.fields.flag(4)};
}
