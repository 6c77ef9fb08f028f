#include "platform/SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>

namespace {

/// Plays on a thread of its own. Opening the sound system waits on the sound server, and loading a
/// clip reads its file; neither holds up the event thread, and a clip asked for before the first
/// page still starts with it.
class EffectPlayer final : public SoundPlayer {
public:
    EffectPlayer()
    {
        playing->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, playing, &QObject::deleteLater);
        thread.setObjectName("sound");
        thread.start();
        // Opens the sound system now, so that the first clip finds it open.
        QMetaObject::invokeMethod(playing, [] { QMediaDevices::defaultAudioOutput(); });
    }

    ~EffectPlayer() override
    {
        thread.quit();
        thread.wait();
    }

    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    void play(const QString& file, double volume) override
    {
        QMetaObject::invokeMethod(playing, [this, file, volume] { start(file, volume); });
    }

private:
    /// On the sound thread.
    void start(const QString& file, double volume)
    {
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        auto* effect = new QSoundEffect(playing);
        effect->setSource(QUrl::fromLocalFile(file));
        effect->setVolume(float(volume));
        effect->play();
        // By time, because an effect whose device went away never reports its end.
        constexpr std::chrono::seconds longestClip(5);
        QTimer::singleShot(longestClip, effect, &QObject::deleteLater);
    }

    QThread thread;
    /// Lives on the sound thread, and holds the clips that play; deleted as the thread ends.
    QObject* playing = new QObject;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* createPlugin()
{
    return new EffectPlayer;
}
