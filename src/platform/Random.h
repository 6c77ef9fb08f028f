#pragma once

#include <QRandomGenerator>

#include <algorithm>

/// The app's one source of chance. Tests hand in a fixed seed.
class Random {
public:
    explicit Random(quint32 seed) : generator(seed) {}

    /// Uniform in [0, 1).
    double fraction() { return generator.generateDouble(); }

    /// Uniform in [0, count); `count` must be positive.
    int below(int count) { return generator.bounded(count); }

    template <class Range>
    void shuffle(Range& range)
    {
        std::shuffle(std::begin(range), std::end(range), generator);
    }

private:
    QRandomGenerator generator;
};
