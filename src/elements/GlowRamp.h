#pragma once

#include "elements/IntfElement.h"

class Clock;
class Glow;

/// Fades the glow of a touched widget in and out, in 15 frames each way. Each ramp starts from
/// its own first step, wherever the other one had got to.
class GlowRamp {
public:
    GlowRamp(Clock& clock, IntfElement& widget) : clock(clock), widget(widget) {}

    void showFilter(QSizeF body);
    void hideFilter();

private:
    void restart(bool rampsIn);
    bool step();

    Clock& clock;
    IntfElement& widget;
    Glow* glow = nullptr;
    bool isRampingIn = false;
    int stepsDone = 0;
    bool isRunning = false;
};
