#include "host/core/Typed.h"

namespace host::typed {

QString cut(const QString& text, int longest)
{
    QString kept = text.left(longest);
    if (kept.size() < text.size() && !kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept;
}

} // namespace host::typed
