#include "platform/SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>

namespace {

class EffectPlayer final : public SoundPlayer {
public:
    void play(const QString& file, double volume) override
    {
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        auto* effect = new QSoundEffect(&playing);
        effect->setSource(QUrl::fromLocalFile(file));
        effect->setVolume(float(volume));
        effect->play();
        // By time, because an effect whose device went away never reports its end.
        constexpr std::chrono::seconds longestClip(5);
        QTimer::singleShot(longestClip, effect, &QObject::deleteLater);
    }

private:
    QObject playing;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* createPlugin()
{
    return new EffectPlayer;
}
