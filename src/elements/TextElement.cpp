#include "elements/TextElement.h"

TextElement::TextElement(Kind kind, const TextFormat& format, Box size)
    : IntfElement(kind, format, size), tf(add<TextField>(format))
{
    setChildrenTakePointer(false);
    tf.setColor(TEXT_COLOR);
    tf.setWordWrap(isMultiLine());
}

void TextElement::setText(const Markup& text)
{
    tf.setText(text);
    updateGrafics();
}

QSizeF TextElement::textSize()
{
    tf.setSize({box.wd == 0 ? 0 : textRoom(), field.height()});
    return {tf.textWidth(), tf.textHeight()};
}
