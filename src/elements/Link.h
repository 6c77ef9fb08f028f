#pragma once

#include "elements/TextElement.h"

class Clock;

/// Underlined text that pales for a moment when it is pressed.
class Link final : public TextElement {
public:
    Link(Clock& clock, const TextFormat& format, const Markup& text, Box size = Box::fit());

    void setText(const Markup& text) override { TextElement::setText(text.underlined()); }

private:
    void draw() override { tf.setSize(field); }
};
