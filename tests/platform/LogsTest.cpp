/*
 * Checks that 1000 characters pass whole, while 2000 are cut to the first 1000 plus five dots.
 */
#include "platform/Logs.h"

#include <gmock/gmock.h>

TEST(Logs, AnOverlongLineIsCut)
{
    Logs logs;
    QStringList lines;
    logs.eventLogged.connect([&](const QString& line) { lines << line; });
    logs.traceE(QString(1000, 'a'));
    logs.traceE(QString(2000, 'a'));
    EXPECT_THAT(lines, testing::ElementsAre(QString(1000, 'a'), QString(1000, 'a') + "....."));
}
