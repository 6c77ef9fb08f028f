#pragma once

#include "platform/Plugin.h"
#include "platform/SoundPlayer.h"

#include <vector>

class Guard;

/// The sound plug-in, whose libraries are loaded once the window has shown its first frame, where
/// they hold up nothing; a clip asked for sooner is played as soon as they are in place.
class SystemSound final : public SoundPlayer {
public:
    SystemSound(const QString& packageDir, Logs& logs, Guard& guard);

    void play(const QString& file, double volume) override;
    /// Has the libraries loaded after the first frame.
    void prepare() override;
    void windowShown();

private:
    struct Clip {
        QString file;
        double volume;
    };

    void load();
    void onLoaded();

    Plugin<SoundPlayer> plugin;
    Guard& guard;
    bool isWanted = false;
    bool isShown = false;
    bool isLoaded = false;
    std::vector<Clip> waiting;
};
