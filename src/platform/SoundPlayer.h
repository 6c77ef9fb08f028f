#pragma once

#include <QString>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// Starts the clip beside any that are playing. Without an audio device nothing happens.
    virtual void play(const QString& file, double volume) = 0;
    /// Begins whatever slow loading the first clip needs, without waiting for it.
    virtual void prepare() {}
};
