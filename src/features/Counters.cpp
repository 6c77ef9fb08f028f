/*
 * Hands each count to its badge and plays that badge's own sound if setCount returns true.
 */
#include "features/Counters.h"

#include "shell/Shell.h"

void Counters::initMess()
{
    if (shell.statusBar.messages.setCount(newMessages))
        shell.sounds.playSound(Sound::Snd2);
}

void Counters::initEvents()
{
    if (shell.statusBar.events.setCount(newEvents))
        shell.sounds.playSound(Sound::Snd1);
}
