/*
 * Collects durations and reads percentiles from them. time adds a duration after the clock has
 * stopped, so keeping the list sorted costs the measurement nothing.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

/// Durations by the wall clock, in milliseconds.
class Samples {
public:
    static Samples of(int count, const std::function<void()>& work)
    {
        Samples samples;
        while (samples.count() < count)
            samples.time(work);
        return samples;
    }

    void time(const std::function<void()>& work) { add(timeOf(work)); }

    void add(double milliseconds)
    {
        sorted.insert(std::ranges::upper_bound(sorted, milliseconds), milliseconds);
    }

    static double timeOf(const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }

    int count() const { return int(sorted.size()); }
    // Rounds the index down: of 4 samples the median is index 3 * 50 / 100 = 1, the lower of the
    // middle two. Without samples, at() throws.
    double percentile(int percent) const { return sorted.at((sorted.size() - 1) * percent / 100); }
    double median() const { return percentile(50); }
    double slowest() const { return percentile(100); }

private:
    std::vector<double> sorted;
};
