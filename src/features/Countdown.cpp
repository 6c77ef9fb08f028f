/*
 * The label's own text is the counter: each tick reads it, takes one off and writes it back.
 * Building a page drops the action, so an old page's timeout cannot fire on a new one.
 */
#include "features/Countdown.h"

#include "shell/Shell.h"

Countdown::Countdown(Shell& shell)
    : shell(shell), timer(shell.clock, 1s, Timer::Repeating, [this] { ansTmrGo(); })
{
    shell.pageSwitch.building.connect([this](PageId) { timeOut = nullptr; });
}

void Countdown::start(Action onTimeOut)
{
    timeOut = std::move(onTimeOut);
    timer.start();
}

void Countdown::ansTmrGo()
{
    auto* label = shell.content.child<Button>("ans_tmr");
    if (!timeOut || !label)
        return stop();
    const int secondsLeft = std::max(label->text().toInt() - 1, 0);
    label->setText(secondsLeft);
    if (secondsLeft == 0) {
        stop();
        // The action is taken out before it runs, so it may itself start a new countdown.
        std::exchange(timeOut, nullptr)();
    }
}
