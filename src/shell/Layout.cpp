/*
 * Works out the screen's measures once, in an order where later ones build on earlier ones: size,
 * scale, padding, fonts, status bar, and then the room left for content.
 */
#include "shell/Layout.h"

#include "platform/Platform.h"
#include "platform/TextField.h"

Layout::Layout(QSize displayArea, const Device& device)
{
    const QSize size = device.hasBackKey() ? displayArea : device.resolution;
    appW = size.width();
    appH = size.height();
    scl = appW / designSize.width();
    const auto scaled = [&](int measure) { return measure * size.width() / designSize.width(); };
    PADDING = scaled(15);

    const QString appFont = loadAppFont();
    smallFont = {appFont, scaled(14)};
    normalFont = {appFont, scaled(18)};
    bigFont = {appFont, scaled(24)};

    // Needs bigFont: the bar holds one line of it with a gutter above and below, plus some
    // padding.
    const qreal titleHeight = bigFont.sampleSize(1, 1).height() + 2 * TextField::gutter;
    statusTop = device.hasBackKey() ? 0 : 40;
    statusHeight = std::round(titleHeight + PADDING / 1.3);
    contMaxW = appW;
    contMaxH = appH - contentTop();
}

// Any value other than Normal or Big gets the small font. The reference points into this layout
// and is valid only as long as it lives.
const TextFormat& Layout::format(Font font) const
{
    if (font == Font::Normal)
        return normalFont;
    return font == Font::Big ? bigFont : smallFont;
}
