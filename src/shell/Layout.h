#pragma once

#include "platform/TextFormat.h"

struct Device;

enum class Font { Small, Normal, Big };

/// The measures that follow from the screen's size. They are fixed at start-up.
struct Layout {
    static constexpr QSize designSize{400, 666};

    Layout(QSize displayArea, const Device& device);

    const TextFormat& format(Font font) const;
    QSizeF viewSize() const { return {contMaxW, contMaxH}; }
    /// The bottom of the status bar, where the pages begin.
    qreal contentTop() const { return statusTop + statusHeight; }

    qreal appW;
    qreal appH;
    qreal scl;
    qreal PADDING; ///< A whole number.
    TextFormat smallFont;
    TextFormat normalFont;
    TextFormat bigFont;
    qreal statusTop;
    qreal statusHeight;
    qreal contMaxW;
    qreal contMaxH;
};
