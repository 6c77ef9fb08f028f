#pragma once

#include "shell/Surface.h"

/// A status-bar button with a count beside it and a highlight that flashes when the count grows.
class Badge {
public:
    /// The badge ends at x = `right`.
    Badge(Surface bar, const QString& picture, qreal right);

    /// True when the count grew; the first count after `reset` never does.
    bool setCount(int count);
    void show();
    /// Hides the badge and forgets its count.
    void reset();
    void onClick(const Action& action);
    qreal left() const { return button.x(); }
    bool step() { return highlight.fadeTowards(0, 0.01); }

    Node& highlight;
    Picture& button;
    Label& label;

private:
    static constexpr int unknown = -1;

    int shown = unknown;
};
