#pragma once

#include "elements/IntfElement.h"
#include "platform/TextField.h"

/// A widget whose text cannot be edited. It is one target for the pointer.
class TextElement : public IntfElement {
public:
    QString text() const override { return tf.text(); }
    virtual void setText(const Markup& text);
    void setColor(Rgb color) override { tf.setColor(color); }

    TextField& tf;

protected:
    TextElement(Kind kind, const TextFormat& format, Box size);

    QSizeF textSize() override;
    /// The width at which the text wraps.
    virtual qreal textRoom() const { return field.width(); }

private:
    bool hasText = false;
};
