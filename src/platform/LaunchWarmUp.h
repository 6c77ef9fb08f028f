#pragma once

#include <thread>

/// Reads the font configuration, which the first page needs, on a thread of its own while the main
/// thread connects to the display, which takes longer. Qt finds it in place and does not read it
/// again; should the warm-up fail, Qt reads it as without one.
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

/// Once the application is made: registers the app's font and fills Qt's font database on a
/// thread of its own, while the main thread builds the platform. The first text waits inside Qt
/// for whatever is not done yet. Destroy it before the application.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { worker.join(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread worker;
};
