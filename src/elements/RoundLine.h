#pragma once

#include "elements/Label.h"
#include "elements/SpriteNew.h"

/// A labelled progress bar, and one target for the pointer. It starts full.
class RoundLine final : public SpriteNew {
public:
    enum Style {
        Tight = 1, ///< As tall as its label.
        Roomy,     ///< One padding taller.
    };

    RoundLine(Rgb color, const TextFormat& font, TextFormat fontSmall, qreal width,
              Style style = Tight);

    void setText(const Markup& text) { txt.setText(text); }
    /// A small text at the top right.
    void setSmallText(const Markup& text);
    /// Keeps the label clear of the bar's last `width` pixels.
    void reserveRight(qreal width);
    /// Fills that share of the track; above 1 the fill runs past the track's end, and at 0 or
    /// less there is no fill.
    void setPer(double fraction);

    qreal width() const override { return wd; }

private:
    Label& txt;
    Label* txt2 = nullptr;
    TextFormat fontSmall;
    Rgb color;
    qreal wd;
    Style style;
};
