/*
 * Loads the sound plug-in and asks for one that does not exist, checking the object handed out and
 * the lines logged. The fixture subscribes to the log before a test body runs, so an empty events
 * list shows that nothing has been reported up to that point. Loading ahead stays silent: the
 * failure line appears on the first get or, with SystemSound, once events are processed.
 */
#include "platform/Plugin.h"
#include "platform/Guard.h"
#include "platform/Logs.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemSound.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class PluginLoading : public testing::Test {
protected:
    PluginLoading()
    {
        logs.eventLogged.connect(
            [this](const QString& line) { events.push_back(line.toStdString()); });
    }

    Logs logs;
    std::vector<std::string> events;
};

TEST_F(PluginLoading, ALibraryLoadedAheadGivesTheSameObjectAsOneLoadedOnDemand)
{
    Plugin<SoundPlayer> ahead(PACKAGE_DIR, "sound", logs);
    ahead.loadAhead();
    ahead.loadAhead();
    SoundPlayer* player = ahead.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(ahead.get(), player);
    Plugin<SoundPlayer> onDemand(PACKAGE_DIR, "sound", logs);
    EXPECT_NE(onDemand.get(), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(PluginLoading, AMissingLibraryIsLoggedOnceByTheFirstGetAndGivesNothing)
{
    Plugin<SoundPlayer> missing(PACKAGE_DIR, "no-such-plugin", logs);
    missing.loadAhead();
    EXPECT_TRUE(events.empty()) << "the thread that loads ahead logs nothing";
    EXPECT_EQ(missing.get(), nullptr);
    EXPECT_EQ(missing.get(), nullptr);
    EXPECT_THAT(events, ElementsAre(StartsWith("plug-in not loaded")));
}

TEST_F(PluginLoading, TheSoundPlayerStopsCleanlyWithClipsStillStarting)
{
    // Each round destroys the plug-in straight after twelve play calls with no wait in between, so
    // its teardown meets clips that were only just asked for.
    for (int round = 0; round < 3; ++round) {
        Plugin<SoundPlayer> sound(PACKAGE_DIR, "sound", logs);
        ASSERT_NE(sound.get(), nullptr);
        for (int number = 1; number <= 12; ++number)
            sound.get()->play(QString(PACKAGE_DIR "/sounds/Snd%1.wav").arg(number), 0.5);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(PluginLoading, ClipsAskedForWhileTheSoundLoadsWaitAndAMissingOneIsLoggedOnce)
{
    Guard guard(logs);
    SystemSound missing("/nowhere", logs, guard);
    missing.prepare();
    missing.play("Snd1.wav", 1);
    missing.play("Snd2.wav", 1);
    EXPECT_TRUE(events.empty()) << "nothing is loaded on the event thread";
    // Ends at the first logged line, so the full ten seconds pass only when none comes.
    for (const QDeadlineTimer deadline(10s); events.empty() && !deadline.hasExpired();)
        QCoreApplication::processEvents();
    // A clip asked for after the failure must not add a second line.
    missing.play("Snd3.wav", 1);
    QCoreApplication::processEvents();
    EXPECT_THAT(events, ElementsAre(StartsWith("plug-in not loaded")));
}

} // namespace
