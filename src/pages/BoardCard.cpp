/*
 * Draws the card of one player on a game's board: a head with avatar, names and winnings, then the
 * answer squares of each round. The column's y is a cursor that the helpers move down as they add
 * things, so the order of calls is the layout, and a band reaches from a remembered top to
 * wherever the cursor stands. The avatar lies on a surface of its own and is placed to match the
 * card.
 */
#include "pages/BoardCard.h"

#include "shell/Column.h"
#include "shell/Formatting.h"

namespace {

constexpr qreal avatarShare = 0.15;
constexpr qreal squareShare = 0.1;
constexpr int squaresPerRow = 4;
constexpr qsizetype loginLetters = 8;
constexpr qsizetype infoLetters = 7;

/// A pale band from `top` down to the column's current place. The two cards' bands stay apart.
void addBand(Column& card, qreal top)
{
    card.node.fillRect({1, top, card.width - 2, card.y - top}, COLOR3, 0.5);
}

ImageLoader& addAvatar(Surface& avatars, const BoardPlayer& player)
{
    ImageLoader& avatar = avatars.addPicture(avatarPath(player.avatarId),
                                             avatarShare * avatars.layout.contMaxW, 0, COLOR5);
    if (player.isWinner)
        avatar.setText(avatars.ln("Winner"));
    return avatar;
}

/// Returns the lower edge of the login.
qreal addNames(Column& card, const BoardPlayer& player, const Node& avatar, const Action& onTap)
{
    Column names = card.inner(avatar.width() + card.gap / 2);
    names.gap = -TextField::gutter;
    Label& login = names.label(cut(player.login, loginLetters));
    login.onClick(onTap);
    for (const QString& line : {player.infoLine1, player.infoLine2})
        names.label(cut(line, infoLetters), {.font = Font::Small}).onClick(onTap);
    // The card goes on below whichever is taller, the names or the avatar.
    card.continueBelow(std::max(names.bottom(), card.y + avatar.height()));
    return login.bottom();
}

void addWinnings(Column& card, const BoardPlayer& player, qreal top)
{
    // A column of its own, set beside the info lines, leaves the cursor of the card where it was.
    Column winnings = card.inner();
    winnings.y = top;
    winnings.gap = 0;
    const Label& coins = winnings.label("+" + Markup(player.coinsWon), {.align = Align::Right});
    if (player.isWinner)
        winnings.place(winnings.addIcon("CoinImg", coins.height()), Align::Right);
}

void addSquare(Column& card, AnswerMark mark, const QRectF& area)
{
    if (mark == AnswerMark::open)
        return card.node.fillRect(area, COLOR3, 0.4);
    card.addPicture(mark == AnswerMark::right ? "/game/ok.png" : "/game/er.png", area.width())
        .setPos(area.topLeft());
}

void addSquares(Column& card, const std::vector<AnswerMark>& marks)
{
    const qreal side = std::round(squareShare * card.layout.contMaxW);
    // The first and last squares of a row touch the margins: with 200 inside and a side of 32, the
    // pitch is (200 - 32) / 3 = 56, and the last square spans 168 to 200. Rounding down keeps the
    // row inside and the pitch whole, which matters because a QPoint times a factor is rounded to
    // whole numbers.
    const qreal pitch = std::floor((card.innerWidth() - side) / (squaresPerRow - 1));
    const QPointF first(card.margin, card.y);
    for (int index = 0; index < std::ssize(marks); ++index) {
        // Index 5 gives column 1 of row 1, the second square of the second row.
        const QPoint cell(index % squaresPerRow, index / squaresPerRow);
        const QRectF area(first + cell * pitch, QSizeF(side, side));
        addSquare(card, marks[index], area);
        card.continueBelow(area.bottom());
    }
}

void addRound(Column& card, const GameStateRecord& game, const BoardPlayer& player, int number)
{
    // Rounds are numbered from 1, as in currentRound, while player.rounds is indexed from 0.
    const bool isOnTheClock = player.isToMove && number == game.currentRound;
    const qreal top = card.y;
    Markup title = card.ln("Round") + " " + number;
    if (isOnTheClock)
        title += " (" + formatTimeLeft(game.secondsLeft) + ")";
    card.y += card.gap / 2;
    card.y = card.label(title).bottom() + TextField::gutter;
    addSquares(card, player.rounds[number - 1]);
    if (isOnTheClock)
        addBand(card, top);
}

void addHead(Column& card, Node& avatar, const GameStateRecord& game, const BoardPlayer& player,
             const BoardCardActions& actions)
{
    card.y = card.gap;
    // The avatar is no child of the card, so it needs the card's position added, and that must be
    // set before this call.
    avatar.setPos(card.node.pos() + QPointF(card.margin, card.y));
    avatar.onClick(actions.showPlayer);
    const qreal belowLogin = addNames(card, player, avatar, actions.showPlayer);
    Button& contact =
        card.addButton(game.isOver ? "Invite" : "Chat", actions.contact, {.font = Font::Small});
    // The button is placed even when there is no action and it stays hidden, so the cards keep the
    // same layout.
    card.place(contact).setVisible(actions.contact != nullptr);
    if (game.isOver)
        addWinnings(card, player, belowLogin);
    addBand(card, 0);
    card.y += card.gap;
}

} // namespace

Node& addBoardCard(Surface& page, Surface& avatars, QPointF place, const GameStateRecord& game,
                   const BoardPlayer& player, const BoardCardActions& actions)
{
    Column card(page.ui, page.addHolder("card_" + player.login));
    card.node.setPos(place);
    card.width = page.layout.contMaxW / 2;
    // A padding of 12 gives a margin and a gap of 8.
    card.margin = card.gap = std::round(page.PADDING * 2 / 3);
    addHead(card, addAvatar(avatars, player), game, player, actions);
    for (int number = 1; number <= std::ssize(player.rounds); ++number)
        addRound(card, game, player, number);
    // Also where it is not seen, the band gives every card its full height.
    card.node.fillRect({1, 0, card.width - 2, card.y}, COLOR3, player.isWinner ? 0.5 : 0);
    return card.node;
}
