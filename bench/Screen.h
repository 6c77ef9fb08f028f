#pragma once

#include "kit/Phone.h"

/// Shows a phone's stage, so that it paints as it does for a player, and counts its paints.
class Screen : QObject {
public:
    explicit Screen(Phone& phone);

    /// Advances to the next frame and paints what that has changed; false when nothing has.
    bool frame();
    /// Runs frames for as long as `Phone::settle` waits.
    void settle();
    /// Throws unless that page is shown without a fault, so that no failure is timed as a success.
    void expect(PageId page);

    int paints = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override;

    Phone& phone;
    int frames = 0;
};
