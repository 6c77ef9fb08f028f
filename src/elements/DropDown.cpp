/*
 * Shows the chosen entry in a box and builds the list anew each time it opens. Opening measures
 * the room in the parent, adds a clipped viewport with one row per entry and, if the list is too
 * long, a thumb. Choosing a row closes the list before the change is reported. `win` tells whether
 * the list is open, and `dragRun` exists only during a drag.
 */
#include "elements/DropDown.h"

#include "elements/TextFieldS.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Viewport.h"

namespace {

constexpr Rgb SL_BG_COLOR = 0x121212;
constexpr Rgb SL_TEXT_COLOR = 0xFFFFFF;
constexpr Rgb SL_A_TEXT_COLOR = 0x004E6B;
constexpr Rgb SL_BORDER_COLOR = 0x272727;
constexpr Rgb SL_A_BORDER_COLOR = 0x004E6B;
constexpr int smallestArrow = 12;
constexpr qreal lowestList = 150;

QPainterPath downwardTriangle(const QRectF& bounds)
{
    QPainterPath path(bounds.topLeft());
    path.lineTo(bounds.topRight());
    path.lineTo(bounds.center().x(), bounds.bottom());
    path.closeSubpath();
    return path;
}

} // namespace

DropDown::DropDown(Clock& clock, Stage& stage, const TextFormat& format, const QString& text,
                   Box size)
    : TextElement(KIND_SL, format, {size.useSym, size.wd, 1}), clock(clock), stage(stage),
      bg(add()), glow(clock, *this)
{
    setChildrenTakePointer(true);
    // Taps on the label must fall through to the background, which has the click handler.
    tf.setTakesPointer(false);
    bg.lower();
    setColor(SL_TEXT_COLOR);
    setText(text);
    bg.onClick([this] { isOpen() ? close() : open(); });
    // Listens to the whole stage, so a drag also ends when the pointer is let go beside the thumb.
    stage.released.connect(*this, [this] { endDrag(); });
}

void DropDown::addElement(Entry entry)
{
    elementsArr.push_back(std::move(entry));
    if (elementsArr.size() > 1)
        return;
    // The first entry is chosen without a call to `onChangeF`.
    select = 0;
    setText(getSelectedLabel());
}

QString DropDown::getSelectedLabel() const
{
    return elementsArr.empty() ? QString() : elementsArr[select].label;
}

void DropDown::selectByVal(int value)
{
    const auto found = std::ranges::find(elementsArr, value, &Entry::value);
    if (found != elementsArr.end())
        selectElement(int(found - elementsArr.begin()));
}

void DropDown::selectElement(int index)
{
    // Closes even for an index out of range. This removes the clicked row too, so the index is
    // passed by value.
    close();
    if (index < 0 || index >= std::ssize(elementsArr))
        return;
    select = index;
    setText(getSelectedLabel());
    if (onChangeF)
        onChangeF(getSelectedValue());
}

void DropDown::removeElem()
{
    close();
    TextElement::removeElem();
}

void DropDown::draw()
{
    const qreal fwd = std::max(textFormat.size, smallestArrow);
    // The arrow is as wide as the font size, but at least 12, and 1.6 times as wide as high: 16 by
    // 10 for a size of 16.
    const QRectF arrow(body().width() - fwd - PADDING, (body().height() - fwd / 1.6) / 2, fwd,
                       fwd / 1.6);
    bg.clearDrawing();
    fillBackground(bg, {{}, body()}, SL_BG_COLOR, 1, {SL_BORDER_COLOR, SL_A_BORDER_COLOR},
                   isOpen());
    bg.drawPath(downwardTriangle(arrow), tint(SL_BORDER_COLOR), QPen(tint(SL_BORDER_COLOR), 1));
    tf.setPos(2 * PADDING, PADDING);
    tf.setSize(field);
}

void DropDown::open()
{
    if (elementsArr.empty())
        return;
    // With 100 of room, a list of 400 is cut to 150 and scrolls, while one of 120 is shown whole.
    const qreal shown = std::min(std::max(roomBelow(), lowestList), contHeight());
    const bool hScroll = shown < contHeight();
    // The four paddings given up are one of gap and three of thumb.
    win = &add<Viewport>(QSizeF(body().width() - (hScroll ? 4 * PADDING : 0), shown));
    win->setName("win");
    win->setY(body().height());
    win->content().fillRect({0, 0, body().width(), contHeight()}, SL_BG_COLOR);
    for (int index = 0; index < std::ssize(elementsArr); ++index)
        addRow(index);
    if (hScroll)
        addThumb();
    raise();
    glow.showFilter({body().width(), win->bottom()});
}

void DropDown::close()
{
    if (!isOpen())
        return;
    // Ending a drag still uses `win`, so it must come before the list is removed.
    endDrag();
    if (scrollSpr)
        std::exchange(scrollSpr, nullptr)->removeElem();
    std::exchange(win, nullptr)->removeElem();
    glow.hideFilter();
}

/// Measured with the whole list in place, so only a parent of fixed height can fall short.
qreal DropDown::roomBelow()
{
    // An empty node at the list's future bottom lets a parent that grows with its children grow
    // before it is measured.
    Node& wholeList = add();
    wholeList.setY(body().height() + contHeight());
    const qreal room = std::round(parentNode()->height() - y() - body().height());
    wholeList.removeElem();
    return room;
}

void DropDown::addRow(int index)
{
    auto& row = win->content().add<TextFieldS>(textFormat);
    row.val = QString::number(index);
    row.setName("tfw_" + row.val);
    row.setText(elementsArr[index].label);
    row.setColor(index == select ? SL_A_TEXT_COLOR : SL_TEXT_COLOR);
    row.setSize(field);
    row.setPos(2 * PADDING, rowTop(index));
    row.onClick([this, &row] { selectElement(row.val.toInt()); });
    row.hovered.connect([this, &row](bool over) {
        if (over)
            highlight(row);
    });
}

void DropDown::highlight(const Node& row)
{
    // The cast relies on the list's content holding nothing but rows. Another kind of child there
    // would break it.
    for (Node* other : row.parentNode()->nodes())
        static_cast<TextFieldS*>(other)->setColor(other == &row ? SL_A_TEXT_COLOR : SL_TEXT_COLOR);
}

void DropDown::addThumb()
{
    // The thumb is to the window as the window is to the list: 150 of 600 gives 37.5, rounded up
    // to 38.
    const qreal length = std::ceil(win->height() * win->height() / contHeight());
    scrollSpr = &add();
    scrollSpr->setName("scrollSpr");
    scrollSpr->fillRect({0, 0, 3.0 * PADDING, length}, SL_BORDER_COLOR);
    scrollSpr->setPos(win->right() + PADDING, win->y());
    scrollSpr->pressed.connect([this] { startDrag(); });
    scrollSpr->onClick([this] { endDrag(); }); // What takes clicks shows the hand cursor.
}

void DropDown::startDrag()
{
    // Keeps the grabbed point under the pointer, so the thumb doesn't jump when a drag starts.
    stYS = scrollSpr->y() - pointerY();
    win->setCached(true);
    dragRun = std::make_unique<QObject>();
    clock.animate(*dragRun, [this] {
        drag();
        return true;
    });
}

void DropDown::drag()
{
    const qreal track = win->height() - scrollSpr->height();
    // A thumb as long as the window has nowhere to go, and the division below would be by zero.
    if (track <= 0)
        return;
    const qreal travel = std::clamp(stYS + pointerY() - win->y(), 0.0, track);
    scrollSpr->setY(win->y() + travel);
    // Maps the thumb's travel to the hidden part of the list. With a window of 150, a list of 600
    // and a thumb of 38, a travel of 56 out of 112 scrolls by half of 450, which is 225.
    win->setOffset({0, travel / track * (contHeight() - win->height())});
}

void DropDown::endDrag()
{
    // A release, the thumb's click and `close` all lead here, so a call without a drag does
    // nothing.
    if (std::exchange(dragRun, nullptr))
        win->setCached(false);
}

qreal DropDown::pointerY() const
{
    // In the box's own coordinates, the same that the thumb's position uses.
    return mapFromScene(stage.pointer()).y();
}
