/*
 * Sizes a widget and draws its background. The constructor turns the `Box` into `field`, the text
 * area; `updateGrafics` then fills in the dimensions that follow the text, asking the subclass for
 * `textSize`, and calls its `draw`. The constructor itself draws nothing, so a subclass has to
 * bring about the first `updateGrafics`, usually by setting its text.
 */
#include "elements/IntfElement.h"

#include "platform/TextField.h"

namespace {

constexpr QSizeF gutters(2 * TextField::gutter, 2 * TextField::gutter);

int paddingFor(const TextFormat& format)
{
    // Size 12 gives (132 + 29) / 30 = 5, from 4.4.
    return format.size > 0 ? (11 * format.size + 29) / 30 : 7; // 1.1 x size / 3, rounded up.
}

} // namespace

IntfElement::IntfElement(Kind kind, TextFormat format, Box size)
    : tp(kind), PADDING(paddingFor(format)), textFormat(std::move(format)), box(size)
{
    // The background of a button or an input comes out as wide as the width given.
    if (!box.useSym && box.wd > 0 && (kind == KIND_BT || kind == KIND_INP))
        box.wd = std::max(1, int(box.wd - (kind == KIND_BT ? 4 : 6.2) * PADDING));
    // Needs the reduced width from above: an input 200 wide with a padding of 5 keeps 200 - 31 =
    // 169 for its text. The minimum of 1 there stops a narrow widget from reaching 0, which would
    // mean that it follows its text.
    fixField();
    // No outline shows, so a widget is not drawn again for the pointer alone.
    hovered.connect([this](bool over) { isPointerOver = over; });
}

void IntfElement::fixField()
{
    // A pixel height below the font size, such as the 1 that stands for one line, becomes the font
    // size + 2. A box in letters with width 0 takes neither branch and gets its `field` in
    // `updateGrafics`.
    if (!box.useSym) {
        tmpH = box.hg >= textFormat.size ? box.hg : textFormat.size + 2;
        field = QSizeF(box.wd, tmpH + PADDING);
    } else if (box.wd > 0) {
        field = textFormat.sampleSize(box.wd, std::max(box.hg, 1)) + gutters;
        tmpH = field.height() + PADDING;
    }
}

void IntfElement::updateGrafics()
{
    // A height of 0 counts as multi-line too, so with width 0 both dimensions come from the text.
    // A single line takes its height from the font instead, and a fixed width leaves only the
    // height to follow.
    if (box.wd == 0 && isMultiLine())
        field = textSize() + gutters;
    else if (box.wd == 0)
        field = QSizeF(textSize().width() + std::max<qreal>(PADDING, gutters.width()),
                       textFormat.size + PADDING);
    else if (box.hg == 0)
        field.setHeight(textSize().height() + PADDING);
    clearDrawing();
    draw();
}

void IntfElement::fillBackground(Node& layer, const QRectF& area, Rgb fill, qreal alpha,
                                 const Outline& outline, bool isInUse) const
{
    if (BORDER_SIZE == 0 && BORDER_RADIUS == 0)
        return layer.fillRect(area, fill, alpha); // Its edges snap to pixels.
    QPainterPath shape;
    shape.addRoundedRect(area, BORDER_RADIUS, BORDER_RADIUS);
    const Rgb edge = isPointerOver || isInUse ? outline.activeColor : outline.color;
    layer.drawPath(shape, tint(fill, alpha),
                   BORDER_SIZE > 0 ? QPen(tint(edge), BORDER_SIZE) : QPen(Qt::NoPen));
}

void IntfElement::setWd(int width)
{
    // A width counted in letters comes from the font, so such a widget keeps it.
    if (box.useSym)
        return;
    box.wd = width - 4 * PADDING;
    field.setWidth(box.wd);
    updateGrafics();
}

void IntfElement::setMaxAlpha(qreal alpha)
{
    maxAlpha = alpha;
    setAlpha(alpha);
}

void IntfElement::removeElem()
{
    clicked.disconnectAll();
    hovered.disconnectAll();
    // The new name, made from the address, stops a lookup by the old name from finding this
    // widget.
    setName("deleted_" + QString::number(quintptr(this)));
    Node::removeElem();
}
