/*
 * Checks timers, motions and error handling on a clock that moves only when told, which makes tick
 * times exact.
 */
#include "platform/Timer.h"
#include "support/StageTest.h"

namespace {

using Time = StageTest;

TEST_F(Time, StartKeepsARunningCountAndRestartDoesNot)
{
    QList<qint64> ticks;
    Timer timer(clock, 1s, Timer::Repeating, [&] { ticks << clock.elapsed().count(); });

    timer.start();
    clock.advance(600ms);
    // Changes nothing: the ticks still fall at 1000 and 2000. The restart at 2500 drops the half
    // second already counted, so the next comes at 3500.
    timer.start();
    clock.advance(1900ms);
    timer.restart();
    clock.advance(1s);
    timer.stop();
    clock.advance(5s);

    EXPECT_THAT(ticks, ElementsAre(1000, 2000, 3500));
}

TEST_F(Time, MotionsRunSixtyTimesASecondAndAllEndsWithItsOwner)
{
    int frames = 0;
    auto owner = std::make_unique<QObject>();
    // Always asks to go on, so only the loss of its owner stops it at 60.
    clock.animate(*owner, [&] { return ++frames > 0; });
    clock.after(2s, *owner, [] { ADD_FAILURE() << "outlived its owner"; });

    clock.advance(1s);
    owner.reset();
    clock.advance(5s);

    EXPECT_EQ(frames, 60);
}

TEST_F(Time, AnExceptionEndsItsHandlerAndNothingElse)
{
    Timer timer(clock, 1s, Timer::Repeating, [] { throw std::out_of_range("tick"); });
    root.fillRect({0, 0, 50, 50}, 0);
    // Not a std::exception, so the log can name only its type, "i" for int.
    root.onClick([] { throw 7; });

    timer.start();
    clock.advance(2s);
    tap(root);

    const QString line = "Uncaught Error: 0, std::out_of_range, tick";
    EXPECT_THAT(eventLog, ElementsAre(line, line, "Unknown event: i"));
}

} // namespace
