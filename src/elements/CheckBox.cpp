/*
 * Draws a dot and a label, and toggles on a click. Only the dot's opacity shows the state, so a
 * toggle needs no redraw.
 */
#include "elements/CheckBox.h"

namespace {

constexpr Rgb CB_BG_COLOR = 0xFFFFFF;
constexpr Rgb CB_TEXT_COLOR = 0x002626;
constexpr Rgb CB_BORDER_COLOR = 0x008080;
constexpr Rgb CB_A_BORDER_COLOR = 0x008080;
constexpr qreal uncheckedAlpha = 0.2;

} // namespace

CheckBox::CheckBox(const TextFormat& format, const QString& text, Box size)
    : TextElement(KIND_CB, format, size), chS(add())
{
    const qreal diameter = 2 * tmpH / 3;
    chS.fillRoundRect({0, 0, diameter, diameter}, diameter / 2, ACCENT_COLOR);
    chS.setAlpha(uncheckedAlpha);
    setColor(CB_TEXT_COLOR);
    setText(text);
    onClick([this] { setCheck(); });
}

void CheckBox::setCheck()
{
    checked = !checked;
    chS.setAlpha(checked ? 1 : uncheckedAlpha);
    // The handler runs after `checked` has changed, so it may read either.
    if (onChangeF)
        onChangeF(checked);
}

void CheckBox::draw()
{
    // A box with a width is as high as one line of its label, whatever its height was given.
    const qreal labelHeight = textFormat.sampleSize(0, 1).height() + 2 * TextField::gutter;
    // The position comes first because the label's width is what remains right of it. With a
    // padding of 5 and `tmpH` of 24, the dot spans 21 to 37 and the label starts at 50.
    tf.setPos(std::round(5.2 * PADDING + tmpH), PADDING);
    tf.setSize(box.wd == 0 ? field : QSizeF(std::max(field.width() - tf.x(), 1.0), labelHeight));
    const QSizeF body(box.wd == 0 ? 0 : field.width(), tf.height() + 2 * PADDING);
    fillBackground(*this, {{}, body}, CB_BG_COLOR, 0.5, {CB_BORDER_COLOR, CB_A_BORDER_COLOR});
    chS.setPos(4.2 * PADDING, (body.height() - chS.height()) / 2);
}
