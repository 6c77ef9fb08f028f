/*
 * Builds the tournament page from page.data and keeps the coins and the waiting counts on it up to
 * date. The page runs from the player's coins through the live games, which only the Quiz type
 * has, to a card for each recruiting tournament. Labels that change later get names here, and
 * showCoinsOnAccount and showWaitingCount find them by those names in shell.content, so both sides
 * must use the same ones. Clicks go to the objects passed in, which must outlive the page's
 * buttons.
 */
#include "pages/TournsPage.h"

#include "features/Coins.h"
#include "features/Profile.h"
#include "features/Tournaments.h"
#include "pages/PlayPage.h"
#include "protocol/records/TournamentRecords.h"

namespace {

constexpr int fourPlayerGamePrice = 3;
constexpr int participantsHelpText = 1;

void addCoinsBlock(Page& page, const QString& gold, Coins& coins)
{
    page.band(COLOR3, 0.5, [&] {
        const Label& account = page.label(
            "OnYourAccount", {.name = "coins2", .width = page.innerWidth() - 2 * page.PADDING});
        page.addIcon("CoinImg", account.height()).setName("coinImg");
        // Finds the label and the coin by the names given just above, so it has to come after
        // both.
        showCoinsOnAccount(page.shell, gold);
        const ButtonLook half{.font = Font::Normal, .width = (page.innerWidth() - page.gap) / 2};
        page.row({&page.addButton(
                      "GetCoin", [&coins] { coins.goRewVideo(); }, half),
                  &page.addButton(
                      "GetDailyBonus", [&coins] { coins.getDailyBonus(); }, half)},
                 Align::Justify);
    });
}

void addPrice(Column& column, int price)
{
    column.place(column.addWithIcon(column.ln.labelled("ParticipationPrice", price), "CoinImg",
                                    {.font = Font::Small}),
                 Align::Right);
}

/// A search with the number of those who wait above it, and its price below.
void addPaidSearch(Page& page, GameSearch& search, SearchMode mode, const QString& labelName,
                   const Markup& waiting, int price)
{
    // A copy of the layout, so that the tighter gap ends with this block. The copy moves its own
    // y, which must go back to the page at the end, or what follows would be drawn over the block.
    Column block = page;
    block.gap = std::round(page.PADDING / 4);
    block.label(page.ln.labelled("Waiting", waiting), {.name = labelName});
    addSearchButtons(block, search, mode);
    addPrice(block, price);
    page.y = block.y;
}

void addLiveGames(Page& page, const TournList& list, Tournaments& tournaments, GameSearch& search)
{
    using enum SearchMode;
    page.label("OnlineTourn", {.font = Font::Big, .align = Align::Center});
    if (const std::optional<Tournament> online = list.online()) {
        // Without an online tournament the earlier id stays, and a later showWaitingCount for
        // "otnWait" finds no label and does nothing.
        tournaments.otnID = online->id;
        addPaidSearch(page, search, searchPlayTrOtn, "otnWait", online->waiting, online->price);
    }
    addPaidSearch(page, search, searchPlayTr, "otournWait", tournaments.otournWait,
                  fourPlayerGamePrice);
    page.space(0.5);
    addSearchButtons(page, search, searchPlayTr2);
}

void addFacts(Column& card, const Tournament& tournament)
{
    const LangTable& ln = card.ln;
    card.paragraph(tournament.name, {.font = Font::Big, .align = Align::Center});
    if (tournament.highestRating != 0)
        card.label(ln.labelled("NeedRank", tournament.lowestRating) + " - "
                   + tournament.highestRating);
    Markup status = ln("PlayersRecruiting");
    if (tournament.registered)
        status += QString(" (%1/%2)").arg(*tournament.registered).arg(tournament.places);
    card.label(status);
    const int offset = card.ui.clock.now().toLocalTime().offsetFromUtc();
    card.label(ln("BeginningIn") + " " + localBeginTime(tournament.beginHourUtc, offset));
}

void addEntryState(Column& card, const Tournament& tournament, Tournaments& tournaments)
{
    // A tournament that cannot be joined gets one line saying why, and no price: either the player
    // is in it already or the places are taken.
    if (!tournament.canJoin()) {
        card.label(tournament.isJoined ? "YouParticipate" : "AllPlacesOccupied",
                   {.align = Align::Center, .color = COLOR1});
        return;
    }
    // The id is copied, because the list of tournaments is gone once buildTournsPage returns.
    const auto join = [&tournaments, id = tournament.id] { tournaments.acceptTourn(id); };
    card.place(card.addButton("Participate", join), Align::Right);
    addPrice(card, tournament.price);
}

void addTournament(Page& page, const Tournament& tournament, Tournaments& tournaments)
{
    const auto watch = [&tournaments, id = tournament.id] { tournaments.goTourn(id); };
    SpriteD& card = page.card([&](Column& inside) {
        inside.gap = std::round(page.PADDING / 3);
        addFacts(inside, tournament);
        inside.space(0.3);
        inside.place(inside.addButton("Watch", watch), Align::Center);
        inside.space(0.3);
        addEntryState(inside, tournament, tournaments);
    });
    card.setName("tourn_" + tournament.id);
    card.setChildrenTakePointer(true);
    if (tournament.isJoined)
        page.shell.help.showHelpWin(PageId::TournsPage, participantsHelpText);
}

} // namespace

void buildTournsPage(Page& page, const Profile& profile, Tournaments& tournaments,
                     GameSearch& search, Coins& coins)
{
    const auto list = TournList::parse(page.data);
    page.setTitle("Tourns");
    addCoinsBlock(page, profile.gold, coins);
    if (tournaments.tournsType == Tournaments::Quiz)
        addLiveGames(page, list, tournaments, search);
    page.heading("CurrentBigTourns", Align::Center);
    if (page.data.isEmpty())
        page.empty();
    for (const Tournament& tournament : list.recruiting())
        addTournament(page, tournament, tournaments);
    page.paragraph("TournsTxt", {.align = Align::Center});
}

void showCoinsOnAccount(Shell& shell, const QString& gold)
{
    auto* label = shell.content.child<Label>("coins2");
    Node* coin = shell.content.child("coinImg");
    if (!shell.pageSwitch.isShown(PageId::TournsPage) || !label || !coin)
        return;
    label->setText(shell.ln.labelled("OnYourAccount", gold));
    // Label and coin are centred as one: with 400 to fill, a label of 150 and a coin of 30 start
    // at 110. The text has to be set first, since it changes the width.
    label->setX(std::round((shell.layout.contMaxW - label->width() - coin->width()) / 2));
    placeAfter(*coin, *label);
}

void showWaitingCount(Shell& shell, const QString& labelName, const Markup& count)
{
    if (auto* label = shell.content.child<Label>(labelName))
        label->setText(shell.ln.labelled("Waiting", count));
}

QString localBeginTime(int hourUtc, int offsetSeconds)
{
    // QTime wraps at midnight, so 22 with an offset of 10800 gives "1:00", and 1 with -18000 gives
    // "20:00". An hour outside 0 to 23 makes the time invalid and the result empty.
    return QTime(hourUtc, 0).addSecs(offsetSeconds).toString("H:mm");
}
