#pragma once

#include "platform/Plugin.h"
#include "platform/SoundPlayer.h"

class SystemSound final : public SoundPlayer {
public:
    SystemSound(const QString& packageDir, Logs& logs) : plugin(packageDir, "sound", logs) {}

    void play(const QString& file, double volume) override
    {
        if (SoundPlayer* player = plugin.get())
            player->play(file, volume);
    }

    void prepare() override { plugin.loadAhead(); }

private:
    Plugin<SoundPlayer> plugin;
};
