/*
 * Lays out and paints a button. The constructor wires the press dimming and the hover glow, and
 * `draw` then places the text and paints either one plain colour or the background, stripe and
 * shadow. The geometry starts from `body`, which is the text field plus its padding rounded down
 * to whole units.
 */
#include "elements/Button.h"

#include "platform/Clock.h"
#include "platform/Picture.h"

namespace {

constexpr Rgb BT_BG_COLOR1 = 0xC9E5E5;
constexpr Rgb BT_TEXT_COLOR = 0x002626;
constexpr Rgb BT_BORDER_COLOR = 0x008080;

struct Look {
    Rgb background;
    Rgb text;
};

Look lookOf(ButtonStyle style)
{
    switch (style) {
    case BT_STYLE_DARK:
        return {0x008080, 0xFFFFFF};
    case BT_STYLE_ALERT:
        return {0xFFFFFF, 0xFF3F3F};
    default:
        return {BT_BG_COLOR1, BT_TEXT_COLOR};
    }
}

} // namespace

Button::Button(Clock& clock, const TextFormat& format, const Markup& text, Box size,
               ButtonStyle style)
    : TextElement(KIND_BT, format, size), style(style), shadow(add()), glow(clock, *this)
{
    setColor(lookOf(style).text);
    setText(text);
    onClick([this, &clock] {
        setAlpha(maxAlpha / 2);
        clock.after(120ms, *this, [this] { setAlpha(maxAlpha); });
    });
    hovered.connect([this](bool over) { over ? glow.showFilter(body()) : glow.hideFilter(); });
}

void Button::setPlainBackground(Rgb color)
{
    plainBackground = color;
    updateGrafics();
}

QSizeF Button::body() const
{
    return {std::floor(field.width() + 4 * PADDING), std::floor(field.height() + 2 * PADDING)};
}

/// The two shadow strips, less what a button takes off its reported size for them.
qreal Button::shadowAllowance() const
{
    // Zero when the padding is a multiple of 3, otherwise negative: a padding of 5 gives 2 * 1 -
    // 3.33 = -1.33.
    return 2 * std::floor(PADDING / 3.0) - 2 * PADDING / 3.0;
}

void Button::draw()
{
    placeText();
    // Strips from an earlier draw are hidden, not removed.
    shadow.setVisible(!plainBackground);
    if (plainBackground)
        return fillRect({{}, body()}, *plainBackground);
    fillBackground(*this, {{}, body()}, lookOf(style).background, 0.5,
                   {BT_BORDER_COLOR, BT_BORDER_COLOR});
    if (style != BT_STYLE_NOSTRIPE)
        fillRect({0, 0, std::floor(1.2 * PADDING), body().height()}, ACCENT_COLOR);
    drawShadow();
}

void Button::placeText()
{
    tf.setSize({textRoom(), field.height()});
    tf.setPos(std::round(textLeft()), PADDING);
}

qreal Button::textLeft() const
{
    // Buttons that fit their text, and the dark, alert and block styles, start at a fixed inset.
    if (!placesText())
        return 2 * PADDING;
    if (isIndented())
        return 4.2 * PADDING;
    // Centred on the body with its side strips, less the allowance for them, and then moved
    // half a padding to the left.
    const qreal withStrips = body().width() + 2 * std::floor(PADDING / 3.0);
    // With a padding of 6, a body of 200 and a text of 100 with gutters, the strips make 204, the
    // allowance takes 4, and the text starts at (200 - 100) / 2 - 3 = 47.
    const qreal textWidth = tf.textWidth() + 2 * TextField::gutter;
    return (withStrips - 2 * PADDING / 3.0 - textWidth) / 2 - PADDING / 2.0;
}

bool Button::placesText() const
{
    return box.wd != 0 && (style == BT_STYLE_LIGHT || style == BT_STYLE_NOSTRIPE);
}

qreal Button::textRoom() const
{
    return field.width() - (isIndented() ? PADDING : 0);
}

void Button::drawShadow()
{
    const qreal thick = std::floor(PADDING / 3.0);
    const qreal w = body().width();
    const qreal h = body().height();
    // The side strips reach half a thickness past the body at both ends. For a thickness of 2 they
    // run from -1 to h + 1.
    const std::pair<const char*, QRectF> strips[] = {
        {"ShadowTop", {0, -thick, w, thick}},
        {"ShadowBot", {0, h, w, thick}},
        {"ShadowLeft", {-thick, -thick / 2, thick, h + thick}},
        {"ShadowRight", {w, -thick / 2, thick, h + thick}},
    };
    for (const auto& [name, area] : strips) {
        // Looked up by name, so that a redraw resizes the four strips instead of adding new ones.
        Picture* strip = shadow.child<Picture>(name);
        if (!strip) {
            strip = &shadow.add<Picture>(name, area.size());
            strip->setName(name);
        }
        strip->setSize(area.size());
        strip->setPos(area.topLeft());
    }
}
