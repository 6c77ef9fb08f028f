#pragma once

#include "elements/IntfElement.h"

class Clock;
class Glow;

/// Fades the glow of a touched widget in and out, in 15 frames each way.
class GlowRamp {
public:
    GlowRamp(Clock& clock, IntfElement& widget) : clock(clock), widget(widget) {}

    void showFilter(QSizeF body);
    void hideFilter() { fadeTo(0); }

private:
    void fadeTo(qreal alpha);
    bool step();

    Clock& clock;
    IntfElement& widget;
    Glow* glow = nullptr;
    qreal target = 0;
    bool isFading = false;
};
