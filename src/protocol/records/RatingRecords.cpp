/*
 * Reads one page of a rating, and the card of a single university. The page's header gives the
 * paging, from which each row's computed place follows. The requested kind then decides whether a
 * row becomes a university or a player.
 */
#include "protocol/records/RatingRecords.h"

#include "protocol/records/Parsing.h"

namespace {

constexpr int rowsPerPage = 15;
constexpr int bestOfUniversityCrown = 3;

// A title in field 9 comes first. Without one, only the row at computed place 1 of a university's
// own rating gets a crown.
int crownOfRow(const Fields& row, int kind, int computedPlace)
{
    if (!row.text(9).isEmpty())
        return crownOfTitle(row.integer(9));
    const bool withinUniversity =
        kind == rankKind::ownUniversity || kind == rankKind::oneUniversity;
    return withinUniversity && computedPlace == 1 ? bestOfUniversityCrown : 0;
}

void addPlayer(RankList& list, const Fields& row, int kind, int computedPlace)
{
    // 64 bits wide, so that adding 1 to the largest int cannot overflow. Before the first player
    // it is 0: places 1, 2, 5 mark only the 5 as following a gap.
    const qint64 lastPlace = list.players.empty() ? 0 : list.players.back().place;
    const int place = row.integer(10);
    list.players.push_back(
        {.player = PlayerSummary::parse(row),
         .crown = crownOfRow(row, kind, computedPlace),
         .place = place,
         .followsGap = kind != rankKind::oneUniversity && place != lastPlace + 1});
}

void addRow(RankList& list, const Fields& row, int kind, int computedPlace)
{
    if (row.text(0).isEmpty())
        return;
    if (kind == rankKind::universities) {
        list.universities.push_back(
            {row.text(0), row.integer(1), QString::number(row.integer(2)), computedPlace});
    } else {
        addPlayer(list, row, kind, computedPlace);
    }
}

} // namespace

RankList RankList::parse(const QString& text, int kind)
{
    const Fields parts(text, "*");
    const Fields header = parts.split(0, "!");
    const Fields rows = parts.split(1, "!", maxListEntries);
    RankList list{Paging::parse(header),
                  kind == rankKind::oneUniversity ? header.text(2) : QString()};
    // Page 3 starts at (3 - 1) * 15 + 1 = 31. Skipped empty rows still use up a place, since the
    // index counts them.
    const int firstPlace = (list.paging.page - 1) * rowsPerPage + 1;
    for (int index = 0; index < rows.size(); ++index)
        addRow(list, rows.split(index, "/"), kind, firstPlace + index);
    return list;
}

UniversityCardRecord UniversityCardRecord::parse(const ReplyFrame& reply)
{
    const Fields& fields = reply.fields;
    return {.id = fields.text(2),
            .participants = fields.integer(3),
            .score = roundedDown(fields.number(4)),
            .pictureId = fields.text(6),
            .name = fields.text(7),
            .infoLine = fields.text(8),
            .gamesWon = fields.integer(10),
            .gamesLost = fields.integer(11)};
}
