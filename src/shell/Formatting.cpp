/*
 * Stateless helpers that pad numbers, turn dates and durations into text, take date text apart and
 * shorten strings. The overload for stored dates only parses, and leaves the output to the one for
 * QDateTime.
 */
#include "shell/Formatting.h"

QString dForm(const QString& value)
{
    return value.rightJustified(2, '0');
}

QString dForm(int value)
{
    return dForm(QString::number(value));
}

QString showWith0(const QString& value)
{
    return value.size() <= 1 ? "0" + value : value;
}

QString formatDate(const QDateTime& time)
{
    return time.isValid() ? time.toLocalTime().toString("HH:mm dd/MM") : "Invalid Date";
}

QString formatDate(const QString& storedDate)
{
    QDateTime time = QDateTime::fromString(storedDate, Qt::ISODateWithMs);
    // Text without a zone parses as local time, so it is read again with a "Z" to count as UTC;
    // text with its own zone is kept. Unreadable text stays invalid through both attempts.
    if (time.timeSpec() == Qt::LocalTime)
        time = QDateTime::fromString(storedDate + 'Z', Qt::ISODateWithMs);
    return formatDate(time);
}

QString formatTimeLeft(int seconds)
{
    // Leftover seconds are dropped and negative times count as 0: 3725 is 62 minutes, "01:02", and
    // 59 gives "00:00".
    const int minutes = std::max(seconds, 0) / 60;
    return dForm(minutes / 60) + ':' + dForm(minutes % 60);
}

QStringList splitDateToArr(const QString& text)
{
    const QStringList date = text.section(' ', 0, 0).split('/');
    const QStringList time = text.section(' ', 1, 1).split(':');
    // value() gives an empty string for a missing part, so the result has five entries even for
    // empty text.
    return {date.value(0), date.value(1), date.value(2), time.value(0), time.value(1)};
}

QString cleanSQL(QString text)
{
    return text.replace('\'', '_');
}

QString cut(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // Cutting inside a surrogate pair would leave half a character, so the cut moves one unit
    // back. The dots come on top of `length`: "abcdef" cut at 4 is "abcd..".
    const bool splitsCharacter = text.at(length).isLowSurrogate();
    return text.left(splitsCharacter ? length - 1 : length) + "..";
}
