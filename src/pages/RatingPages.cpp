/*
 * Builds the rating pages and the window with a university's card. The kind of rating selects a
 * row of the tab table, and that row supplies the title and colour and decides between a show-all
 * box and a pager. The page's data is parsed into a list that lives only during the build, so
 * click handlers keep copies of what they need from it. Building a page also stores the current
 * page and the page count in Ratings, where the pagers' values are then taken from.
 */
#include "pages/RatingPages.h"

#include "features/Profile.h"
#include "pages/Page.h"
#include "pages/Pager.h"
#include "pages/PlayerSummaryView.h"
#include "protocol/records/RatingRecords.h"
#include "shell/Formatting.h"

namespace {

constexpr int longestName = 10;
constexpr int longestSecondLine = 20;
constexpr int longestTitle = 12;

// Ties a kind of rating to the look of its tab and to the methods behind it. They are pointers to
// members, so the table can be constant and needs a Ratings object only at the call.
struct Tab {
    Ratings::Kind kind;
    const char* title;
    const char* picture;
    Rgb color;
    void (Ratings::*open)();
    void (Ratings::*toggleAll)(); ///< Null where a pager stands in place of the show-all box.
};

// The tabs are added in this order. OneUniversity has no row of its own.
constexpr Tab tabs[] = {
    {Ratings::OfTheMonth, "Rank4", "RI4", 0x999BFF, &Ratings::goRank4, &Ratings::changeAllRank2},
    {Ratings::Overall, "Rank1", "RI1", 0xE8D767, &Ratings::goRank1, &Ratings::changeAllRank},
    {Ratings::Universities, "Rank2", "RI2", 0xF68484, &Ratings::goRank2, nullptr},
    {Ratings::OwnUniversity, "Rank3", "RI3", 0x78F06F, &Ratings::goRank3, &Ratings::changeAllRank3},
};

const Tab& tabOf(Ratings::Kind kind)
{
    // OneUniversity borrows the row of Universities, so that tab stays lit while one university is
    // open. The search has to succeed, so a new kind needs either a row in the table or a mapping
    // like this one.
    return *std::ranges::find(tabs, kind == Ratings::OneUniversity ? Ratings::Universities : kind,
                              &Tab::kind);
}

Node& addTab(Surface& surface, const Tab& tab, Ratings& ratings)
{
    const QSizeF size(5 * surface.PADDING, 3 * surface.PADDING);
    Node& node = surface.addHolder(tab.picture);
    node.fillRect({{}, size}, tab.color, 0.5);
    // The picture is sized from the tile's width alone: with a padding of 10 the tile is 50 by 30
    // and the picture 45 by 22.5, which is then centred.
    auto& picture = node.add<Picture>(QString(tab.picture), QSizeF(0.9, 0.45) * size.width());
    picture.setPos((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2);
    picture.setAlpha(0.6);
    // Leaves the whole tile to the node's own click, whether or not the tap hits the picture.
    node.setChildrenTakePointer(false);
    node.onClick(std::bind_front(tab.open, &ratings));
    return node;
}

void addTabs(Column& column, const Tab& lit, Ratings& ratings)
{
    std::vector<Node*> row;
    for (const Tab& tab : tabs) {
        row.push_back(&addTab(column, tab, ratings));
        row.back()->setAlpha(tab.kind == lit.kind ? 1 : 0.5);
    }
    column.row(row, Align::Left, column.PADDING);
}

PlayerSummary shortened(PlayerSummary player)
{
    // The player was taken by value, so the cuts leave the caller's record whole.
    for (QString* text : {&player.firstName, &player.lastName, &player.infoLine1})
        *text = cut(*text, longestName);
    player.infoLine2 = cut(player.infoLine2, longestSecondLine);
    return player;
}

void addPlayer(Column& column, const RankedPlayer& row, Players& players)
{
    // A row whose place does not follow on from the one above is set off by a line of dots.
    if (row.followsGap) {
        column.label(QString("..."), {.font = Font::Big, .align = Align::Center});
        column.y = std::round(column.bottom() + 2 * column.PADDING);
    }
    addSummaryCard(column, shortened(row.player), {.crown = row.crown, .place = row.place},
                   players);
}

void addUniversity(Column& column, const RankedUniversity& university, Ratings& ratings)
{
    SpriteD& card = column.card([&](Column& inside) {
        Label& place =
            inside.addLabel(Markup(university.place), {.name = "place", .font = Font::Big});
        // The place label is built first because its width decides how much room the lines give up
        // beside it.
        Column lines = inside.inner(0, place.width() + inside.PADDING);
        inside.place(place, Align::Right);
        lines.gap = 0;
        lines.paragraph(university.name, {.font = Font::Big});
        lines.label(lines.ln.labelled("Participants", university.participants));
    });
    // The id is copied because the university belongs to a list that is gone by the time of a tap.
    card.onClick([&ratings, id = university.id] { ratings.openUniPage(id); });
}

void addRows(Column& column, const RankList& list, Ratings& ratings, Players& players)
{
    for (const RankedPlayer& row : list.players)
        addPlayer(column, row, players);
    for (const RankedUniversity& university : list.universities)
        addUniversity(column, university, ratings);
}

void initRankPage(Column& holder, Ratings::Kind kind, const RankList& list, Ratings& ratings,
                  Players& players)
{
    const Tab& tab = tabOf(kind);
    // Holds the university's name by value, since a page turn happens long after the list is gone.
    // Both pagers share it.
    const auto turnTo = [&ratings, kind, university = list.universityName](int page) {
        ratings.goRankPg(kind, page, university);
    };
    // Set before the pagers are added, because they are built from these two fields.
    ratings.pg = list.paging.page;
    ratings.max = list.paging.pageCount;
    addTabs(holder, tab, ratings);
    // Kinds with a toggle get the show-all box and no pager. Universities and OneUniversity have
    // none, so they get a pager here and a second one below the rows. The box's new state is not
    // passed on; the method is simply called on each change.
    if (tab.toggleAll)
        holder.checkBox("allRank", "ShowAllRank", ratings.allRank1).onChangeF =
            [&ratings, toggle = tab.toggleAll](bool) { (ratings.*toggle)(); };
    else
        addPager(holder, {ratings.max, ratings.pg}, turnTo);
    addRows(holder, list, ratings, players);
    if (!tab.toggleAll)
        addPager(holder, {ratings.max, ratings.pg}, turnTo);
}

void addNoUniversityWarning(Page& page)
{
    page.margin = 2 * page.PADDING;
    page.space();
    page.paragraph("RankUniWarning", {.align = Align::Center, .alpha = 0.5});
}

} // namespace

void buildRankPage(Page& page, Ratings::Kind kind, const Profile& profile, Ratings& ratings,
                   Players& players)
{
    const Tab& tab = tabOf(kind);
    page.setTitle(tab.title);
    Column holder = page.holder("rankData");
    // Tested before the data is parsed: a player without a university gets the warning alone,
    // without tabs or rows.
    if (kind == Ratings::OwnUniversity && profile.univer.isEmpty())
        return addNoUniversityWarning(page);

    const RankList list = RankList::parse(page.data, kind);
    // Replaces the tab's title with the university's name, which is known only once the list is
    // parsed.
    if (kind == Ratings::OneUniversity)
        page.setTitle(cut(list.universityName, longestTitle));
    initRankPage(holder, kind, list, ratings, players);
    const QPointF belowTabs(0, 4 * page.PADDING);
    // Comes after the rows because its height depends on them: initRankPage takes the holder by
    // reference and so moves holder.y on. With a padding of 10, a page 400 wide, and a holder at
    // 10 whose rows end at 600, the tint spans from (0, 40) to (400, 610).
    page.node.fillRect({belowTabs, QPointF(page.width, holder.node.y() + holder.y)}, tab.color,
                       0.5);
}

void showUniversityCard(Shell& shell, const UniversityCardRecord& university, Ratings& ratings)
{
    Column window = shell.windows.createWin();
    // The picture is a square of 30% of the window's width, so a window of 300 gives it 90, and
    // the details keep a further padding clear of it.
    const qreal side = std::round(0.3 * window.width);
    Column details = window.inner(side + window.PADDING);
    window.place(window.addPicture("/university/" + university.pictureId + ".png", side));
    details.gap = 0;
    details.paragraph(university.name, {.font = Font::Big});
    details.label(university.infoLine);
    details.label(shell.ln.labelled("Participants", university.participants));
    details.label(shell.ln.labelled("Score", university.score));
    addTallies(details, university.gamesWon, university.gamesLost);
    window.continueBelow(details.bottom());
    window.button("ViewParticipants", [&ratings, id = university.id] {
        ratings.goRankPg(Ratings::OneUniversity, Ratings::anyPage, id);
    });
    // Called once the content is complete, to finish what createWin began.
    shell.windows.initWin();
}
