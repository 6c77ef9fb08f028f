#include "host/core/LimitsFile.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace host;
using namespace std::chrono_literals;

namespace {

class LimitsFile : public testing::Test {
protected:
    // A file of its own each time: settings files are cached by their name and time of change.
    Limits read(const QByteArray& section)
    {
        const QString path = folder.filePath(QString("limits%1.ini").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[limits]\n" + section);
        file.close();
        return readLimits(path);
    }

    QTemporaryDir folder;
    int files = 0;
};

} // namespace

TEST_F(LimitsFile, SetsWhatItNamesAndLeavesTheRestAtTheirDefaults)
{
    const Limits limits = read("replyBacklog = 4\n"
                               "unreadTimeout = 2min\n"
                               "unsentBytes = 1000\n"
                               "playerCommands.perSecond = 0.5\n");
    EXPECT_EQ(limits.replyBacklog, 4);
    EXPECT_EQ(limits.unreadTimeout, 120s);
    EXPECT_EQ(limits.unsentBytes, 1000);
    EXPECT_EQ(limits.playerCommands.perSecond, 0.5);
    EXPECT_EQ(limits.playerCommands.burst, Limits().playerCommands.burst);
    EXPECT_EQ(limits.frameBacklog, Limits().frameBacklog);

    EXPECT_EQ(read("unreadTimeout = 250ms\n").unreadTimeout, 250ms);
    EXPECT_EQ(read("unreadTimeout = 1.5s\n").unreadTimeout, 1500ms);
    EXPECT_EQ(read("unreadTimeout = 1h\n").unreadTimeout, 1h);
}

TEST_F(LimitsFile, RefusesWhatItCannotReadNamingTheKey)
{
    for (const QByteArray section :
         {"replyBacklog = many", "replyBacklog = 0", "replyBacklog = -3", "replyBacklog = 2.5",
          "unreadTimeout = 60", "unreadTimeout = soon s", "unreadTimeout = 0.5ms",
          "unreadTimeout = 1000h", "chatMessages.burst = 0", "chatMessages.burst = 0.5",
          "replyBacklog = 99999999999"}) {
        const QString key = QString(section).section(' ', 0, 0);
        try {
            read(section);
            ADD_FAILURE() << section.constData() << " was taken";
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(key.toStdString()));
        }
    }
    EXPECT_THROW(read("replyBaklog = 4"), std::runtime_error) << "a misspelt key is no default";
    EXPECT_THROW(readLimits(folder.filePath("missing.ini")), std::runtime_error);
}
