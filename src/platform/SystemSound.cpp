/*
 * Holds clips back until the sound plug-in has loaded. `prepare` and `windowShown` may come in
 * either order, and the second of them starts the loading; a clip played sooner starts it at once.
 */
#include "platform/SystemSound.h"

#include "platform/Guard.h"

SystemSound::SystemSound(const QString& packageDir, Logs& logs, Guard& guard)
    : plugin(packageDir, "sound", logs), guard(guard)
{
}

void SystemSound::play(const QString& file, double volume)
{
    if (!isLoaded) {
        waiting.push_back({file, volume});
        return load();
    }
    if (SoundPlayer* player = plugin.get())
        player->play(file, volume);
}

void SystemSound::prepare()
{
    isWanted = true;
    if (isShown)
        load();
}

void SystemSound::windowShown()
{
    isShown = true;
    if (isWanted)
        load();
}

void SystemSound::load()
{
    plugin.loadAhead([this] { guard.run([this] { onLoaded(); }); });
}

void SystemSound::onLoaded()
{
    isLoaded = true;
    // Made now, so that the player opens the sound system before the first clip is due.
    SoundPlayer* player = plugin.get();
    // The queue is emptied even without a player, so the clips are then dropped.
    for (const auto& [file, volume] : std::exchange(waiting, {}))
        if (player)
            player->play(file, volume);
}
