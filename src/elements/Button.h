#pragma once

#include "elements/GlowRamp.h"
#include "elements/TextElement.h"

enum ButtonStyle {
    BT_STYLE_LIGHT = 1,
    BT_STYLE_DARK,
    BT_STYLE_ALERT,
    BT_STYLE_BLOCK,    ///< A full-width answer of several lines.
    BT_STYLE_NOSTRIPE, ///< A countdown.
};

/// Text on a filled background with a stripe and a shadow. It glows while touched and dims for a
/// moment when pressed, before any other click handler runs.
class Button final : public TextElement {
public:
    Button(Clock& clock, const TextFormat& format, const Markup& text, Box size = Box::fit(),
           ButtonStyle style = BT_STYLE_LIGHT);

    qreal width() const override { return body().width() + shadowAllowance(); }
    qreal height() const override { return body().height() + shadowAllowance(); }
    /// Replaces the background, stripe and shadow by one opaque colour.
    void setPlainBackground(Rgb color);

private:
    void draw() override;
    qreal textRoom() const override;
    void placeText();
    qreal textLeft() const;
    bool placesText() const;
    bool isIndented() const { return placesText() && !box.useSym; }
    void drawShadow();
    QSizeF body() const;
    qreal shadowAllowance() const;

    ButtonStyle style;
    Node& shadow;
    GlowRamp glow;
    std::optional<Rgb> plainBackground;
};
