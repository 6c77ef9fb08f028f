#pragma once

#include "elements/TextElement.h"

/// Any other style shows no text.
enum LabelStyle : int { TXT_STYLE_HTML = 1, TXT_STYLE_PLAIN };

/// A text that is not a control.
class Label final : public TextElement {
public:
    Label(const TextFormat& format, const Markup& text, Box size = Box::fit(),
          LabelStyle style = TXT_STYLE_HTML);

    void setText(const Markup& text) override;
    /// Keeps a label that follows its text from growing wider than this.
    void limitWidth(qreal width);
    /// Lays a colour behind the text, as large as the label is at any time.
    void setBack(Rgb color, qreal alpha = 1);

private:
    void draw() override;

    LabelStyle style;
    Rgb backColor = 0;
    qreal backAlpha = 0;
    qreal widthLimit = std::numeric_limits<qreal>::max();
};
