#include "elements/IntfElement.h"

#include "platform/TextField.h"

namespace {

constexpr QSizeF gutters(2 * TextField::gutter, 2 * TextField::gutter);

int paddingFor(const TextFormat& format)
{
    return format.size > 0 ? (11 * format.size + 29) / 30 : 7; // 1.1 x size / 3, rounded up.
}

} // namespace

IntfElement::IntfElement(Kind kind, TextFormat format, Box size)
    : tp(kind), PADDING(paddingFor(format)), textFormat(std::move(format)), box(size)
{
    // The background of a button or an input comes out as wide as the width given.
    if (!box.useSym && box.wd > 0 && (kind == KIND_BT || kind == KIND_INP))
        box.wd = std::max(1, int(box.wd - (kind == KIND_BT ? 4 : 6.2) * PADDING));
    fixField();
}

void IntfElement::fixField()
{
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

void IntfElement::setWd(int width)
{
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
    setName("deleted_" + QString::number(quintptr(this)));
    Node::removeElem();
}
