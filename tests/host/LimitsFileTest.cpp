/*
 * Checks how readLimits() turns the text of a settings file into Limits and what it refuses. The
 * fixture writes each text to a fresh file in a temporary folder; read() puts it under the
 * [limits] section, while readFile() takes the text as it stands, for files whose sections are the
 * point.
 */
#include "host/core/LimitsFile.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace host;
using namespace std::chrono_literals;

namespace {

class LimitsFile : public testing::Test {
protected:
    // A file of its own each time: settings files are cached by their name and time of change.
    Limits readFile(const QByteArray& text)
    {
        const QString path = folder.filePath(QString("limits%1.ini").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing flushes the text, which readLimits() then reads by its path.
        file.close();
        return readLimits(path);
    }

    Limits read(const QByteArray& section) { return readFile("[limits]\n" + section); }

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
    // Naming one half of a rate leaves the other half at its default.
    EXPECT_EQ(limits.playerCommands.burst, Limits().playerCommands.burst);
    EXPECT_EQ(limits.frameBacklog, Limits().frameBacklog);

    EXPECT_EQ(read("unreadTimeout = 250ms\n").unreadTimeout, 250ms);
    EXPECT_EQ(read("unreadTimeout = 1.5s\n").unreadTimeout, 1500ms);
    EXPECT_EQ(read("unreadTimeout = 1h\n").unreadTimeout, 1h);
    // 1 / 0.0000005 is 2,000,000 seconds, a little over 23 days, and is still accepted. The next
    // test has 0.0000004, almost 29 days, refused, so the longest wait lies between the two.
    EXPECT_EQ(
        read("recoveryLettersPerEmail.perSecond = 0.0000005\n").recoveryLettersPerEmail.perSecond,
        0.0000005)
        << "one every 23 days";
    EXPECT_EQ(read("firstSignInDelay = 30s\n").firstSignInDelay, 30s);
}

TEST_F(LimitsFile, RefusesWhatItCannotHoldNamingTheKey)
{
    // Each entry goes under [limits] and is paired with a text that the error must contain. Among
    // them are a count past 32 bits, a time without a unit, a time of nearly 42 days (1000h) and a
    // burst too small for a single message.
    const struct {
        QByteArray section;
        const char* named;
    } refused[] = {
        {"replyBacklog = many", "replyBacklog"},
        {"replyBacklog = 0", "replyBacklog"},
        {"replyBacklog = -3", "replyBacklog"},
        {"replyBacklog = 2.5", "replyBacklog"},
        {"replyBacklog = 99999999999", "replyBacklog"},
        {"unreadTimeout = 60", "unreadTimeout"},
        {"unreadTimeout = soon s", "unreadTimeout"},
        {"unreadTimeout = 0.5ms", "unreadTimeout"},
        {"unreadTimeout = 1000h", "unreadTimeout"},
        {"chatMessages.burst = 0", "chatMessages.burst"},
        {"chatMessages.burst = 0.5", "chatMessages.burst"},
        // The next one would wait longer than any timer holds.
        {"chatMessages.perSecond = 1e-300", "chatMessages.perSecond"},
        {"recoveryLettersPerEmail.perSecond = 0.0000004", "recoveryLettersPerEmail.perSecond"},
        {"firstSignInDelay = 31s", "firstSignInDelay"},
        {"longestSignInDelay = 200ms", "longestSignInDelay"},
        // A misspelt key is no default, nor is a key that no section of limits holds.
        {"replyBaklog = 4", "replyBaklog"},
        {"sub/replyBacklog = 4", "sub/replyBacklog"},
        {"\n[limit]\nreplyBacklog = 4", "[limit]"},
    };
    for (const auto& [section, named] : refused) {
        try {
            // Only a std::runtime_error counts as a refusal; another exception would leave the
            // test and fail it.
            read(section);
            ADD_FAILURE() << section.constData() << " was taken";
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(named));
        }
    }
    EXPECT_THROW(readFile("replyBacklog = 4\n[limits]\n"), std::runtime_error)
        << "nor is a key outside any section";
    EXPECT_THROW(readLimits(folder.filePath("missing.ini")), std::runtime_error);
}
