#pragma once

#include "elements/SpriteNew.h"

/// A card: a half-transparent rectangle behind its children, and one target for the pointer.
class SpriteD final : public SpriteNew {
public:
    /// A width or height of 0 is taken from the children, plus `padding`, at the first `init`.
    SpriteD(Rgb color, qreal padding, qreal width = 0, qreal height = 0);

    /// Draws the card; to be called once the children are in place.
    void init();
    /// Draws the card higher or lower by `change`.
    void grow(qreal change);

private:
    Rgb color;
    qreal padding;
    qreal wd;
    qreal hg;
};
