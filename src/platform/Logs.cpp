/*
 * Cuts each line to a bounded length, then sends it to a debug category and to the matching
 * signal.
 */
#include "platform/Logs.h"

#include <QLoggingCategory>

namespace {

// Debug lines lie below this threshold, so they stay silent until a logging rule enables the
// category; the signals are raised regardless.
Q_LOGGING_CATEGORY(traffic, "cortamendix.traffic", QtWarningMsg)
Q_LOGGING_CATEGORY(events, "cortamendix.events", QtWarningMsg)

QString shortened(const QString& line)
{
    constexpr qsizetype longestLine = 1000;
    return line.size() > longestLine ? line.left(longestLine) + "....." : line;
}

} // namespace

void Logs::traceS(const QString& line)
{
    const QString text = shortened(line);
    qCDebug(traffic).noquote() << text;
    trafficLogged(text);
}

void Logs::traceE(const QString& line)
{
    const QString text = shortened(line);
    qCDebug(events).noquote() << text;
    eventLogged(text);
}
