#pragma once

class Shell;

/// The two counts in the status bar.
class Counters {
public:
    explicit Counters(Shell& shell) : shell(shell) {}

    /// Each shows its count, with a sound when it grew.
    void initMess();
    void initEvents();

    int newMessages = 0;
    int newEvents = 0;

private:
    Shell& shell;
};
