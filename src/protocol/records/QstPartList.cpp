/*
 * Cuts a question's text at each "[img]" and sorts the non-empty pieces into pictures and
 * paragraphs.
 */
#include "protocol/records/QstPartList.h"

#include "protocol/Fields.h"

#include <algorithm>

namespace {

constexpr qsizetype maxParts = 50;

bool isPictureNumber(const QString& text)
{
    return std::ranges::all_of(text, [](QChar letter) { return letter >= u'0' && letter <= u'9'; });
}

} // namespace

QstPartList QstPartList::parse(const QString& text)
{
    const Fields pieces(text, "[img]", maxParts);
    QstPartList list;
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        // In "Look[img]12[img]Why?" the "12" is a picture. A text that opens with the marker has
        // no first part.
        if (const QString piece = pieces.text(index); !piece.isEmpty())
            list.parts.push_back({piece, isPictureNumber(piece), index == 0});
    }
    return list;
}
