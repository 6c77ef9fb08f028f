#include "elements/TextElement.h"

TextElement::TextElement(Kind kind, const TextFormat& format, Box size)
    : IntfElement(kind, format, size), tf(add<TextField>(format))
{
    setChildrenTakePointer(false);
    tf.setWordWrap(isMultiLine());
}

void TextElement::setText(const Markup& text)
{
    // The poll sets the same texts again and again; that must cost no painting.
    const bool isFirst = !std::exchange(hasText, true);
    if (tf.setText(text) || isFirst)
        updateGrafics();
}

QSizeF TextElement::textSize()
{
    tf.setSize({box.wd == 0 ? 0 : textRoom(), field.height()});
    return {tf.textWidth(), tf.textHeight()};
}
