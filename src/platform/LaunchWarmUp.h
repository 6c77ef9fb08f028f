#pragma once

#include <thread>

/// Loads, on a thread of its own, what the first page needs and what no Qt object holds yet: the
/// font configuration and the SQLite library. The main thread meanwhile connects to the display,
/// which takes longer. Qt finds both in place and does not load them again; a step that fails
/// leaves it to Qt, as without the warm-up.
class LaunchWarmUp {
public:
    LaunchWarmUp();
    ~LaunchWarmUp() { finish(); }
    LaunchWarmUp(const LaunchWarmUp&) = delete;
    LaunchWarmUp& operator=(const LaunchWarmUp&) = delete;

    /// Waits for the warm-up; call before the first text is measured.
    void finish();

private:
    std::thread worker;
};
