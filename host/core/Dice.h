#pragma once

#include "host/core/Time.h"

#include <QRandomGenerator>

#include <algorithm>

namespace host {

/// The chance of the games. Secrets come from `randomToken` instead.
class Dice {
public:
    explicit Dice(quint32 seed) : generator(seed) {}

    /// Uniform in [0, count); `count` must be positive.
    int below(qsizetype count) { return generator.bounded(static_cast<int>(count)); }

    bool chance(int percent) { return below(100) < percent; }

    Millis between(Millis low, Millis high) { return low + Millis(below((high - low).count())); }

    template <class Range>
    void shuffle(Range& range)
    {
        std::shuffle(std::begin(range), std::end(range), generator);
    }

private:
    QRandomGenerator generator;
};

} // namespace host
