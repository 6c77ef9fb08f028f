/*
 * Paints a track and, over it, its filled share in the same colour, beneath a label and an
 * optional small text.
 */
#include "elements/RoundLine.h"

RoundLine::RoundLine(Rgb color, const TextFormat& font, TextFormat fontSmall, qreal width,
                     Style style)
    : txt(add<Label>(font, Markup())), fontSmall(std::move(fontSmall)), color(color), wd(width),
      style(style)
{
    setChildrenTakePointer(false);
    txt.setPos(txt.PADDING, style == Roomy ? txt.PADDING / 2.0 : 0);
    reserveRight(0);
    // Comes after the label is set up, because the bar takes its height from it.
    setPer(1);
}

void RoundLine::setSmallText(const Markup& text)
{
    if (!txt2)
        txt2 = &add<Label>(fontSmall, Markup());
    txt2->setText(text);
    txt2->setPos(wd - txt2->width() - 2 * txt2->PADDING, txt2->PADDING);
    // With `wd` 200, a small text 30 wide and paddings of 4, x is 162 and 38 are reserved. The
    // label may then be 158 wide and, starting at 4, ends at 162.
    reserveRight(wd - txt2->x());
}

void RoundLine::reserveRight(qreal width)
{
    txt.limitWidth(wd - width - txt.PADDING);
}

void RoundLine::setPer(double fraction)
{
    const qreal hg = txt.height() + (style == Roomy ? txt.PADDING : 0);
    clearDrawing();
    fillRect({0, 0, wd, hg}, color, 0.3);
    fillRect({0, 0, wd * fraction, hg}, color, 0.4);
}
