#pragma once

class SettingsStore;
struct Platform;

/// By the number of the packaged clip.
enum class Sound {
    NewEvent = 1,
    NewMessage,
    GameStarts,
    TournamentAccepted,
    Started,
    RightAnswer,
    GameLost,
    GameWon,
    TournamentStarts,
    WrongAnswer,
    BoardChanged,
    YourMove,
};

class Sounds {
public:
    Sounds(const Platform& platform, const SettingsStore& settings);

    /// Silent while the player has sounds off.
    void playSound(Sound sound);
    /// With sounds on, the player gets ready in the background for the first sound.
    void prepare();

private:
    const Platform& platform;
    const SettingsStore& settings;
};
