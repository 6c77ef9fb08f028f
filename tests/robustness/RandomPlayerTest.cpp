/*
 * Lets the random player make a long run of steps and stops at the first one that leaves a fault,
 * naming the step and the page. The time of the slowest step is printed and not checked.
 */
#include "robustness/RandomPlayer.h"
#include "robustness/Effort.h"
#include "support/AppTest.h"

#include <QElapsedTimer>

TEST(RandomPlay, LeavesNoCrashHangOrUncaughtError)
{
    RandomPlayer player(chosenSeed());
    const int steps = scaled(2000);
    qint64 slowestStep = 0;
    for (int step = 0; step < steps; ++step) {
        QElapsedTimer stopwatch;
        stopwatch.start();
        player.step();
        slowestStep = std::max(slowestStep, stopwatch.elapsed());
        ASSERT_THAT(player.phone.faults(), IsEmpty())
            << "step " << step << " on page " << int(player.phone.page());
        // Both logs would otherwise grow over the whole run.
        player.phone.eventLog.clear();
        player.phone.trafficLog.clear();
    }
    // The player also opens numbers outside 1 to 67, which must not count as pages.
    const auto realPages = std::ranges::count_if(
        player.pagesSeen, [](PageId page) { return int(page) >= 1 && int(page) <= 67; });
    std::cout << steps << " steps on " << realPages << " page numbers; the slowest took "
              << slowestStep << " ms\n";
}
