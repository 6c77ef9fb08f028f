#pragma once

#include <QDateTime>
#include <QStringList>

/// At least two digits: "7" gives "07", and "" gives "00".
QString dForm(const QString& value);
QString dForm(int value);
/// A "0" in front of a text of at most one character.
QString showWith0(const QString& value);

/// The local time as "21:05 09/03".
QString formatDate(const QDateTime& time);
/// The same for a stored date, which is in UTC; "Invalid Date" for what is no date.
QString formatDate(const QString& storedDate);
/// Hours and minutes, as "01:02".
QString formatTimeLeft(int seconds);
/// The five parts of "d1/d2/d3 h:m".
QStringList splitDateToArr(const QString& text);
/// With every apostrophe replaced by "_".
QString cleanSQL(QString text);

/// A text longer than `length` characters is cut there and ends in "..".
QString cut(const QString& text, qsizetype length);
