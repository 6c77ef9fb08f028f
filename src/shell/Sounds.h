#pragma once

class SettingsStore;
struct Platform;

/// The app's sounds, numbered as their packaged clips SndN.wav are.
enum class Sound {
    Snd1 = 1, ///< The count of new events went up.
    Snd2,     ///< The count of unread messages went up.
    Snd3,     ///< A game with the player starts, whose start has sound flag 0.
    Snd4,     ///< A tournament registration was accepted.
    Snd5,     ///< Start-up ended, or the host refused a sign-in.
    Snd6,     ///< A right answer.
    Snd7,     ///< A game that was not won is over.
    Snd8,     ///< A won game is over.
    Snd9,     ///< A game starts with sound flag 1, or an online tournament's first question.
    Snd10,    ///< A wrong answer.
    Snd11,    ///< The duel board changed, and the player cannot move now.
    Snd12,    ///< The duel board changed, and it is the player's move.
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
