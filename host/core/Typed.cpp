/*
 * Strips direction controls from a text before shortening it, so that the removed units do not
 * count towards the limit.
 */
#include "host/core/Typed.h"

namespace host::typed {
namespace {

bool turnsDirection(QChar unit)
{
    return (unit >= u'\u202A' && unit <= u'\u202E') || (unit >= u'\u2066' && unit <= u'\u2069');
}

} // namespace

QString withoutDirectionControls(const QString& text)
{
    QString kept = text;
    kept.removeIf(turnsDirection);
    return kept;
}

QString cut(const QString& text, int longest)
{
    const QString plain = withoutDirectionControls(text);
    QString kept = plain.left(longest);
    // A cut at 50 that splits a surrogate pair leaves 49 units.
    if (kept.size() < plain.size() && !kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept;
}

} // namespace host::typed
