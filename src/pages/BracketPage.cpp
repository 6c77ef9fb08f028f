/*
 * Parses a tournament's bracket and lays it out as boxes, joining lines and player slots inside
 * one container, which the zoom buttons then scale. BracketGeometry supplies the rectangles, and
 * BracketBuilder walks the rounds and matches, drawing the frame of a match before its slots.
 * Slots hold their contents at positions relative to themselves and are moved into the box
 * afterwards. The parsed record lives only while the page is built, so the click handlers keep
 * their own copies of what they need.
 */
#include "pages/BracketPage.h"

#include "features/BracketZoom.h"
#include "features/Players.h"
#include "pages/BracketGeometry.h"
#include "shell/Formatting.h"

namespace {

constexpr qsizetype titleLetters = 12;
constexpr qsizetype slotInfoLetters = 7;
constexpr qreal lineWidth = 7;
constexpr Rgb winnerColor = 0x148D00;

/// Fills the bracket's container. A bracket at full size is far too large for one picture, so each
/// text becomes a picture of its own, when it first comes into view at a scale.
class BracketBuilder {
public:
    BracketBuilder(Surface cont, const TournBracketRecord& bracket, Players& players)
        : cont(cont), bracket(bracket), geometry(cont.layout, bracket.rounds), players(players)
    {
    }

    void addRound(size_t round)
    {
        // The title is centred over the round's first box, so it moves down with the boxes as the
        // rounds go on.
        const QRectF first = geometry.box(round, 0);
        Label& title = cont.addLabel(cont.ln("Round") + " " + (round + 1), {.font = Font::Big});
        title.setPos(first.center().x() - title.width() / 2,
                     first.top() - title.height() - cont.PADDING / 2);
        for (size_t match = 0; match < bracket.rounds[round].matches.size(); ++match)
            addMatch(round, match);
    }

private:
    void addMatch(size_t round, size_t match)
    {
        const QRectF box = geometry.box(round, match);
        const bool isWinner = bracket.rounds[round].isWinnerColumn;
        const auto& entrants = bracket.rounds[round].matches[match].players;
        addFrame(box, geometry.boxesLeadingTo(round, match));
        // A lone winner in a box two slots high would hang at the top, so it moves down by a
        // quarter. With padding 8 and pictures of 60 the box is 132 high: the slot's middle lands
        // at 33 + 4 + 30 = 67, close to the box's middle at 66.
        const QPointF origin = box.topLeft() + QPointF(0, isWinner ? box.height() / 4 : 0);
        for (size_t index = 0; index < entrants.size(); ++index)
            addSlot(entrants[index], isWinner).setPos(origin + geometry.slotPlace(index));
    }

    void addFrame(const QRectF& box, const std::vector<QRectF>& earlier)
    {
        QPainterPath lines;
        for (const QRectF& source : earlier) {
            // Each line runs from the middle of this box's left edge back to the middle of the
            // earlier box's right edge.
            lines.moveTo(box.left(), box.center().y());
            lines.lineTo(source.right(), source.center().y());
        }
        Node& frame = cont.addHolder();
        frame.setTakesPointer(false);
        frame.fillRect(box, COLOR3, 0.5);
        if (!earlier.empty())
            frame.drawPath(lines, Qt::transparent,
                           QPen(tint(COLOR3), lineWidth, Qt::SolidLine, Qt::FlatCap));
    }

    Node& addSlot(const BracketPlayer& player, bool isWinner)
    {
        Surface slot(cont.ui, cont.addHolder());
        // An empty login marks a place that nobody has taken. It gets a stock picture and one text
        // in the middle row, and does not react to taps.
        if (player.login.isEmpty()) {
            slot.addPicture(avatarPath("0"), geometry.pictureSide);
            addLine(slot, 1, cont.ln("FreePlace"));
            return slot.node;
        }
        // The winner's login line is shortened by a picture's width, which leaves room for the
        // reward that addHonours puts at the right end.
        addPlayer(slot, player, isWinner ? geometry.pictureSide : 0);
        if (isWinner)
            addHonours(slot);
        else if (!player.score.isEmpty())
            addScore(slot, player.score);
        return slot.node;
    }

    void addPlayer(Surface& slot, const BracketPlayer& player, qreal keptFree)
    {
        slot.addPicture(avatarPath(player.avatarId), geometry.pictureSide);
        addLine(slot, 0, player.login, keptFree);
        addLine(slot, 1, cut(player.infoLine1, slotInfoLetters));
        addLine(slot, 2, cut(player.infoLine2, slotInfoLetters));
        // With the children out of the way, a tap on the picture or on a text reaches the slot
        // itself.
        slot.node.setChildrenTakePointer(false);
        slot.node.onClick(
            [&players = players, login = player.login] { players.showUserInfo(login); });
    }

    void addHonours(Surface& slot)
    {
        slot.addLabel(cont.ln("Winner") + "!", {.font = Font::Big, .color = winnerColor})
            .setY(geometry.pictureSide);
        // Its right edge meets the right end of the text lines.
        slot.addPicture(rewardPath(bracket.rewardId), geometry.pictureSide)
            .setX(textLeft() + geometry.line.width() - geometry.pictureSide);
    }

    void addScore(Surface& slot, const QString& score)
    {
        // The score takes the right half of the text area over the full picture height, and is
        // faint because it lies over the player's lines.
        const QRectF area(textLeft() + geometry.line.width() / 2, 0, geometry.line.width() / 2,
                          geometry.pictureSide);
        TextField& text = addText(slot, Font::Big, score, area);
        text.setAlignment(Qt::AlignRight);
        text.setAlpha(0.6);
    }

    void addLine(Surface& slot, int row, const Markup& text, qreal keptFree = 0)
    {
        // Three rows of this height fill the picture's height exactly, as the picture side is
        // three line heights.
        addText(slot, Font::Normal, text,
                {QPointF(textLeft(), row * geometry.line.height()),
                 geometry.line - QSizeF(keptFree, 0)});
    }

    /// Unlike a label it is never measured, which keeps a large bracket quick to build.
    static TextField& addText(Surface& slot, Font font, const Markup& text, const QRectF& area)
    {
        auto& field = slot.node.add<TextField>(slot.layout.format(font));
        field.setText(text);
        field.setColor(TXT_COLOR);
        field.setSize(area.size());
        field.setPos(area.topLeft());
        // Qt keeps the rendered text in device coordinates and renders it again when the scale
        // changes, so it stays sharp after a zoom.
        field.setCacheMode(Node::DeviceCoordinateCache);
        return field;
    }

    qreal textLeft() const { return geometry.pictureSide + cont.PADDING / 2; }

    Surface cont;
    // Must outlive the builder, as the geometry refers to its rounds too.
    const TournBracketRecord& bracket;
    const BracketGeometry geometry;
    Players& players;
};

void addZoomButton(Page& page, const QString& sign, const QString& name, Action action)
{
    page.addButton(sign, std::move(action), {.name = name, .letters = 2});
}

} // namespace

void buildTournPage(Page& page, BracketZoom& zoom, Players& players)
{
    const auto bracket = TournBracketRecord::parse(page.data);
    page.setTitle(bracket.name.isEmpty() ? page.ln("Tourn") : cut(bracket.name, titleLetters));
    if (bracket.rounds.empty()) {
        page.empty("NoData");
        return;
    }
    Node& cont = page.addHolder("cont");
    cont.setPos(page.PADDING, page.PADDING);
    BracketBuilder builder({page.ui, cont}, bracket, players);
    for (size_t round = 0; round < bracket.rounds.size(); ++round)
        builder.addRound(round);

    addZoomButton(page, "+", "bt_p", [&zoom] { zoom.tournZoomIn(); });
    addZoomButton(page, "-", "bt_m", [&zoom] { zoom.tournZoomOut(); });
    // Four paddings are taken off each dimension: with a padding of 10, a view of 400 by 600
    // leaves 360 by 560 for the bracket.
    zoom.fitInto(page.layout.viewSize() - QSizeF(4, 4) * page.PADDING);
}
