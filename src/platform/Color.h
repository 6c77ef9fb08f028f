#pragma once

#include <QColor>

/// A colour as 0xRRGGBB.
using Rgb = quint32;

inline QColor tint(Rgb rgb, qreal alpha = 1)
{
    QColor color(rgb);
    color.setAlphaF(float(alpha));
    return color;
}
