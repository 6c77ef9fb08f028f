#include "shell/Sounds.h"

#include "platform/Platform.h"
#include "platform/SoundPlayer.h"
#include "shell/SettingsStore.h"

Sounds::Sounds(const Platform& platform, const SettingsStore& settings)
    : platform(platform), settings(settings)
{
}

void Sounds::playSound(Sound sound)
{
    constexpr std::array volums{0.5, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.5, 0.4};
    const auto index = std::size_t(sound) - 1;
    if (!settings.sound || index >= volums.size())
        return;
    const QString file = QString("/sounds/Snd%1.wav").arg(int(sound));
    platform.soundPlayer.play(platform.device.packageDir + file, volums[index]);
}

void Sounds::prepare()
{
    if (settings.sound)
        platform.soundPlayer.prepare();
}
