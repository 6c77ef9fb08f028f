/*
 * Builds the ratings and the university card. The number in the request picks the kind of rating:
 * three kinds show the top and the asker's surroundings in one piece, the other two go by pages.
 * Rankings of players come from the standings as ids in order; they are paired with their index,
 * counted from 0, and turned into rows that show the place, counted from 1. University figures are
 * summed from the players at each request.
 */
#include "host/community/Ratings.h"

#include "host/core/Paging.h"

namespace host {
namespace {

// Positions of the fields in the request, so their order here must stay that of the command.
enum RatingField { kindField, pageField, pageCountField, universityField, shortListField };

// The ratings without a pager show the best players and the asker's neighbours.
constexpr qsizetype bestInShortList = 10;
constexpr qsizetype bestInFullList = 100;
// On either side of the asker.
constexpr qsizetype neighbours = 2;

constexpr int universityPictures = 8;

// The index is that in the whole ranking, not in the stretch: ids 7 and 9 from index 10 on become
// (10, 7) and (11, 9), shown as places 11 and 12.
std::vector<std::pair<qsizetype, PlayerId>> placedFrom(qsizetype first, const QList<PlayerId>& ids)
{
    std::vector<std::pair<qsizetype, PlayerId>> placed;
    for (qsizetype index = 0; index < ids.size(); ++index)
        placed.emplace_back(first + index, ids[index]);
    return placed;
}

} // namespace

void Ratings::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"getrank2", &Ratings::showRating},
                           {"getuniver", &Ratings::showUniversity},
                       });
}

void Ratings::showRating(Request& request)
{
    const int kind = request.fields.integer(kindField);
    // The number is not checked before the cast; one that matches no kind falls through the switch
    // and is refused there.
    request.reply(ReplyCode::ratingReply, {kind, rating(static_cast<Kind>(kind), request)});
}

void Ratings::showUniversity(Request& request)
{
    const int id = request.fields.integer(0);
    const Row totals = universityTotals(id);
    // A university without players has no sums, which read as 0. The picture follows from the id
    // alone: 10 gives 10 % 8 = 2.
    request.reply(ReplyCode::universityCardReply,
                  {id, totals.integer("members"), totals.integer("points"), "",
                   id % universityPictures, totals.text("name"), totals.text("town"), "",
                   totals.integer("wins"), totals.integer("losses")});
}

Value Ratings::rating(Kind kind, const Request& request)
{
    switch (kind) {
    case Kind::overall:
    case Kind::month:
    case Kind::ownUniversity:
        return unpaged(kind, request);
    case Kind::universities:
        return universitiesPage(request.fields.integer(pageField));
    case Kind::chosenUniversity:
        return membersPage(request.fields.text(universityField), request.fields.integer(pageField));
    }
    throw Refusal{ErrorCode::unknownCommandError};
}

/// Reads the best players and the asker's neighbours, however many players there are.
Value Ratings::unpaged(Kind kind, const Request& request)
{
    const qsizetype best = request.fields.flag(shortListField) ? bestInShortList : bestInFullList;
    const Player asker = society.players.get(request.player);
    // Turns a place into an index, so an asker outside the ranking gets -1.
    const qsizetype own = placeOf(kind, asker) - 1;
    Placed shown = stretch(kind, asker, 0, best);
    // Starts no earlier than the end of the best, so that nobody is shown twice. In the short
    // list, place 12 has index 11 and gets indexes 10 to 13; place 15 has index 14 and gets 12 to
    // 16. Place 9 still adds index 10, its second neighbour below, while place 8 adds nothing.
    const qsizetype firstNeighbour = std::max(best, own - neighbours);
    if (own >= 0 && own + neighbours >= firstNeighbour) {
        const Placed around =
            stretch(kind, asker, firstNeighbour, own + neighbours + 1 - firstNeighbour);
        shown.insert(shown.end(), around.begin(), around.end());
    }
    // Stands for page 1 of 1, in the form that the paged ratings use.
    return join("*", {join("!", {1, 1}), playerRows(kind, shown)});
}

/// 0 for an asker outside the ranking.
int Ratings::placeOf(Kind kind, const Player& asker)
{
    Standings& standings = society.standings;
    if (kind == Kind::month)
        return standings.placeInMonth(asker);
    if (kind == Kind::ownUniversity)
        return standings.placeInUniversity(asker);
    return standings.place(asker);
}

// Must rank by the same standings as the place of the asker, or the neighbours would be those of
// somebody else.
Ratings::Placed Ratings::stretch(Kind kind, const Player& asker, qsizetype first, qsizetype count)
{
    Standings& standings = society.standings;
    if (kind == Kind::month)
        return placedFrom(first, standings.ofMonth(first, count));
    if (kind == Kind::ownUniversity)
        return placedFrom(first, standings.ofUniversity(asker.universityId, first, count));
    return placedFrom(first, standings.overall(first, count));
}

Value Ratings::universitiesPage(int wantedPage)
{
    // Counts just the universities that the next query lists, those with at least one player, so
    // that the pages match the rows.
    const PageSpan page(ground.db.integer("SELECT count(DISTINCT university) FROM players "
                                          "WHERE university > 0"),
                        wantedPage);
    const QList<int> ids =
        ground.db.column<int>("SELECT university FROM players WHERE university > 0 "
                              "GROUP BY university ORDER BY sum(points) DESC, 1 LIMIT ? OFFSET ?",
                              PageSpan::size, page.offset);
    const auto record = [this](int id) {
        const Row totals = universityTotals(id);
        return join("/", {totals.text("name"), totals.integer("members"), id});
    };
    return join("*", {join("!", {page.count, page.number}), joinEach("!", ids, record)});
}

/// The card names a university by its id, and the pager by its name.
Value Ratings::membersPage(const QString& university, int wantedPage)
{
    const int named = society.universities.find(university);
    // A text that is no university's name is read as an id, so a name made of digits wins over the
    // id. An id that does not exist is refused by the totals in the next step.
    const int id = named != 0 ? named : toInteger(university);
    const QString name = universityTotals(id).text("name");
    Standings& standings = society.standings;
    const PageSpan page(standings.membersOf(id), wantedPage);
    const Placed shown =
        placedFrom(page.offset, standings.ofUniversity(id, page.offset, PageSpan::size));
    return join("*", {join("!", {page.count, page.number, name}),
                      playerRows(Kind::chosenUniversity, shown)});
}

Value Ratings::playerRows(Kind kind, const Placed& shown)
{
    const QStringList crownHolders = society.standings.crownHolders();
    return joinEach("!", shown, [&](const std::pair<qsizetype, PlayerId>& entry) {
        const auto& [index, id] = entry;
        const Player player = society.players.get(id);
        // The place among the crown holders, from 1. Anyone else is not found, which gives -1 + 1
        // = 0 and is sent as an empty text.
        const qsizetype crown = crownHolders.indexOf(player.login) + 1;
        Values fields =
            directory.summary(player, kind == Kind::month ? player.monthPoints : player.points);
        fields.insert(fields.end(), {crown > 0 ? Value(crown) : Value(""), index + 1});
        return join("/", fields);
    });
}

Row Ratings::universityTotals(int id)
{
    // The left join keeps a university without players, and counting their ids makes that 0
    // members instead of 1. The grouping matters for an unknown id: without it the sums would
    // still yield one row, and the refusal below would never come.
    const std::optional<Row> totals = ground.db.row(
        "SELECT name, universities.town, count(players.id) AS members, sum(points) AS points, "
        "sum(wins) AS wins, sum(losses) AS losses FROM universities "
        "LEFT JOIN players ON university = universities.id "
        "WHERE universities.id = ? GROUP BY universities.id",
        id);
    if (!totals)
        throw Refusal{ErrorCode::universityNotFoundError};
    return *totals;
}

} // namespace host
