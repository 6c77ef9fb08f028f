#pragma once

#include <QString>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// Starts the packaged sound of that name beside any that are playing.
    virtual void play(const QString& name, double volume) = 0;
};
