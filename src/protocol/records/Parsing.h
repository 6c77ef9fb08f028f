#pragma once

// What the records' parsers share. Not for use outside this folder.

#include "protocol/Fields.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <vector>

/// Each entry of a list becomes something on the screen, so no list is read beyond this.
inline constexpr qsizetype maxListEntries = 1000;

/// The separators of a list: between its entries, and between the fields of an entry.
struct ListFormat {
    QString entries;
    QString fields;
    qsizetype limit = maxListEntries;
};

/// What `parseEntry` makes of the fields of each entry that is not empty.
template <class ParseEntry>
auto parseList(const QString& text, const ListFormat& format, ParseEntry parseEntry)
{
    std::vector<decltype(parseEntry(Fields()))> entries;
    for (const QString& entry : Fields(text, format.entries, format.limit).nonEmpty())
        entries.push_back(parseEntry(Fields(entry, format.fields)));
    return entries;
}

/// What `parsePiece` makes of each piece. Empty pieces count, since positions matter.
template <class ParsePiece>
auto parseEach(const Fields& pieces, ParsePiece parsePiece)
{
    std::vector<decltype(parsePiece(QString()))> parsed;
    for (const QString& piece : pieces.all())
        parsed.push_back(parsePiece(piece));
    return parsed;
}

/// As `Fields`, but an empty text is one empty piece.
inline Fields atLeastOnePiece(const QString& text, const QString& separator, qsizetype limit)
{
    return text.isEmpty() ? Fields(QStringList{QString()}) : Fields(text, separator, limit);
}

inline double asShare(double number)
{
    return std::clamp(number, 0.0, 1.0);
}

inline qint64 roundedDown(double number)
{
    constexpr double largest = 1e15;
    return static_cast<qint64>(std::floor(std::clamp(number, -largest, largest)));
}

/// Unix time as a local time, which is valid whatever the number.
inline QDateTime fromUnixTime(double seconds)
{
    constexpr double endOfYear9999 = 253402300799;
    return QDateTime::fromSecsSinceEpoch(roundedDown(std::clamp(seconds, 0.0, endOfYear9999)));
}
