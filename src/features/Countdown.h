#pragma once

#include "platform/Timer.h"

class Shell;

/// Counts the page's label "ans_tmr" down once a second. On another page it stops by itself.
class Countdown {
public:
    explicit Countdown(Shell& shell);

    /// For the page being built. A timer that still runs keeps its rhythm.
    void start(Action onTimeOut);
    void stop() { timer.stop(); }

private:
    void ansTmrGo();

    Shell& shell;
    Timer timer;
    Action timeOut;
};
