/*
 * Cuts text into fields and reads them as text or numbers without a failure path: an unreadable
 * number becomes 0, and a missing field reads as empty except through the optional readers.
 */
#include "protocol/Fields.h"

#include <QStringTokenizer>

#include <algorithm>
#include <cmath>
#include <limits>

double toNumber(const QString& text)
{
    const double value = text.toDouble();
    return std::isfinite(value) ? value : 0;
}

int toInteger(const QString& text)
{
    using Limits = std::numeric_limits<int>;
    // The clamp comes before the cast, since casting an out-of-range double to int is undefined:
    // "3e9" gives 2147483647, and "-2.7" gives -2.
    return static_cast<int>(std::clamp<double>(toNumber(text), Limits::min(), Limits::max()));
}

Fields::Fields(const QString& text, const QString& separator, qsizetype limit)
{
    if (text.isEmpty())
        return;
    // The tokens are cut one at a time, so text past the limit is never copied.
    for (const QStringView field : qTokenize(text, separator)) {
        if (size() >= limit)
            break;
        texts.append(field.toString());
    }
}

std::optional<QString> Fields::optionalText(qsizetype index) const
{
    return has(index) ? std::optional(text(index)) : std::nullopt;
}

std::optional<int> Fields::optionalInteger(qsizetype index) const
{
    return has(index) ? std::optional(integer(index)) : std::nullopt;
}

Fields Fields::split(qsizetype index, const QString& separator, qsizetype limit) const
{
    return {text(index), separator, limit};
}

QStringList Fields::nonEmpty() const
{
    QStringList filled = texts;
    // A null QString equals an empty one, so this removes both.
    filled.removeAll(QString());
    return filled;
}
