#pragma once

#include <QObject>

class Shell;

/// Moves everything on screen one frame towards where the handlers want it.
class FrameLoop : public QObject {
public:
    explicit FrameLoop(Shell& shell) : shell(shell) {}

    void start();

private:
    /// False when nothing moved.
    bool animation();
    bool pinNextOverlay();
    void pinZoomButtons();

    Shell& shell;
};
