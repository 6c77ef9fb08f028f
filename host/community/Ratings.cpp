#include "host/community/Ratings.h"

#include "host/core/Paging.h"

namespace host {
namespace {

enum RatingField { kindField, pageField, pageCountField, universityField, shortListField };

// The ratings without a pager show the best players and the asker's neighbours.
constexpr qsizetype bestInShortList = 10;
constexpr qsizetype bestInFullList = 100;
constexpr qsizetype neighbours = 2;

constexpr int universityPictures = 8;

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
    request.reply(ReplyCode::ratingReply, {kind, rating(static_cast<Kind>(kind), request)});
}

void Ratings::showUniversity(Request& request)
{
    const int id = request.fields.integer(0);
    const Row totals = universityTotals(id);
    request.reply(ReplyCode::universityCardReply,
                  {id, totals.integer("members"), totals.integer("points"), "",
                   id % universityPictures, totals.text("name"), totals.text("town"), "",
                   totals.integer("wins"), totals.integer("losses")});
}

Value Ratings::rating(Kind kind, const Request& request)
{
    Standings& standings = society.standings;
    switch (kind) {
    case Kind::overall:
        return unpaged(kind, standings.overall(), request);
    case Kind::month:
        return unpaged(kind, standings.ofMonth(), request);
    case Kind::ownUniversity:
        return unpaged(kind,
                       standings.ofUniversity(society.players.get(request.player).universityId),
                       request);
    case Kind::universities:
        return universitiesPage(request.fields.integer(pageField));
    case Kind::chosenUniversity:
        return membersPage(request.fields.text(universityField), request.fields.integer(pageField));
    }
    throw Refusal{ErrorCode::unknownCommandError};
}

Value Ratings::unpaged(Kind kind, const QList<PlayerId>& ranking, const Request& request)
{
    const qsizetype best = request.fields.flag(shortListField) ? bestInShortList : bestInFullList;
    const qsizetype own = ranking.indexOf(request.player);
    QList<qsizetype> shown;
    for (qsizetype index = 0; index < ranking.size(); ++index) {
        if (index < best || std::abs(index - own) <= neighbours)
            shown.append(index);
    }
    return join("*", {join("!", {1, 1}), playerRows(kind, ranking, shown)});
}

Value Ratings::universitiesPage(int wantedPage)
{
    const Page page(ground.db.column<int>("SELECT university FROM players WHERE university > 0 "
                                          "GROUP BY university ORDER BY sum(points) DESC, 1"),
                    wantedPage);
    const auto record = [this](int id) {
        const Row totals = universityTotals(id);
        return join("/", {totals.text("name"), totals.integer("members"), id});
    };
    return join("*", {join("!", {page.count, page.number}), joinEach("!", page.items, record)});
}

/// The card names a university by its id, and the pager by its name.
Value Ratings::membersPage(const QString& university, int wantedPage)
{
    const int named = society.universities.find(university);
    const int id = named != 0 ? named : toInteger(university);
    const QString name = universityTotals(id).text("name");
    const QList<PlayerId> ranking = society.standings.ofUniversity(id);
    const Page page(ranking, wantedPage);
    QList<qsizetype> shown(page.items.size());
    std::iota(shown.begin(), shown.end(), page.offset);
    return join("*", {join("!", {page.count, page.number, name}),
                      playerRows(Kind::chosenUniversity, ranking, shown)});
}

Value Ratings::playerRows(Kind kind, const QList<PlayerId>& ranking,
                          const QList<qsizetype>& indexes)
{
    const QStringList crownHolders = society.standings.crownHolders();
    return joinEach("!", indexes, [&](qsizetype index) {
        const Player player = society.players.get(ranking[index]);
        const qsizetype crown = crownHolders.indexOf(player.login) + 1;
        Values fields =
            directory.summary(player, kind == Kind::month ? player.monthPoints : player.points);
        fields.insert(fields.end(), {crown > 0 ? Value(crown) : Value(""), index + 1});
        return join("/", fields);
    });
}

Row Ratings::universityTotals(int id)
{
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
