/*
 * Draws text with an optional coloured box behind it. A new text or box goes through
 * `updateGrafics`, which measures before it calls `draw`; `limitWidth` draws again without
 * measuring, because the limit only caps `field` at drawing time.
 */
#include "elements/Label.h"

namespace {

constexpr Rgb TXT_COLOR = 0x002626;

} // namespace

Label::Label(const TextFormat& format, const Markup& text, Box size, LabelStyle style)
    : TextElement(KIND_TXT, format, size), style(style)
{
    setColor(TXT_COLOR);
    if (size.hg > 1)
        tf.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(text);
}

void Label::setText(const Markup& text)
{
    if (style == TXT_STYLE_HTML)
        TextElement::setText(text);
    else
        TextElement::setText(style == TXT_STYLE_PLAIN ? text.plainText() : QString());
}

void Label::limitWidth(qreal width)
{
    // A caller's subtraction may give 0 or less; the label then still keeps one font size.
    widthLimit = std::max<qreal>(width, textFormat.size);
    clearDrawing();
    draw();
}

void Label::setBack(Rgb color, qreal alpha)
{
    backColor = color;
    backAlpha = alpha;
    updateGrafics();
}

void Label::draw()
{
    const QSizeF size(std::min(field.width(), widthLimit), field.height());
    tf.setSize(size);
    // An empty label still has a size from its padding, so its box has to be left out explicitly.
    if (backAlpha > 0 && !text().isEmpty())
        fillRect({{}, size}, backColor, backAlpha);
}
