/*
 * Paints a card behind its children, taking open dimensions from them.
 */
#include "elements/SpriteD.h"

SpriteD::SpriteD(Rgb color, qreal padding, qreal width, qreal height)
    : color(color), padding(padding), wd(width), hg(height)
{
    setChildrenTakePointer(false);
}

void SpriteD::init()
{
    clearDrawing();
    // The measured size replaces the 0, so later draws keep it even when the children change.
    if (wd == 0)
        wd = width() + padding;
    if (hg == 0)
        hg = height() + padding;
    fillRect({0, 0, std::floor(wd), std::floor(hg)}, color, 0.5);
}

void SpriteD::grow(qreal change)
{
    hg += change;
    init();
}
