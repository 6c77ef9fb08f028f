#pragma once

#include "elements/SpriteNew.h"

/// A container that remembers its width. With static content it measures its children once;
/// otherwise on every query, but it never reports less than before.
class SpriteContainer final : public SpriteNew {
public:
    explicit SpriteContainer(bool staticContent = true) : staticContent(staticContent) {}

    qreal width() const override;

private:
    bool staticContent;
    mutable bool inited = false;
    mutable qreal lastWidth = 0;
};
