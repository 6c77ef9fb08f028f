#pragma once

#include "protocol/Codes.h"

#include <QStringList>

#include <vector>

namespace host {

/// A field of a reply: a text, a number, or further values joined by a separator.
///
/// The protocol has no escapes. So when a reply is written, each text has the separators of the
/// lists around it, and only those, replaced by characters that look alike. No other code needs to
/// think about what players may type.
class Value {
public:
    Value(QString text) : text(std::move(text)) {}
    Value(const char* text) : text(text) {}
    Value(double share) : text(QString::number(share, 'f', 2)) {}

    template <std::integral Number>
    Value(Number number) : text(QString::number(static_cast<qlonglong>(number)))
    {
    }

    Value(QString separator, std::vector<Value> parts)
        : separator(std::move(separator)), parts(std::move(parts))
    {
    }

    QString write(QStringList enclosingSeparators) const;

private:
    QString text;
    QString separator;
    std::vector<Value> parts;
};

using Values = std::vector<Value>;

inline Value join(const QString& separator, Values parts)
{
    return {separator, std::move(parts)};
}

template <class Range, class ToValue = std::identity>
Value joinEach(const QString& separator, const Range& range, ToValue toValue = {})
{
    Values parts;
    for (const auto& item : range)
        parts.emplace_back(toValue(item));
    return {separator, std::move(parts)};
}

/// The text with look-alikes in place of these separators.
QString disguised(QString text, const QStringList& separators);

/// Plain text for a field that the app shows as HTML.
QString asHtml(QString text);

/// The texts of whole frames.
QString ok(ReplyCode code, const Values& fields = {});
QString error(ErrorCode code, const Values& fields = {});

/// Thrown to refuse a command: its changes are undone and it is answered with this error alone.
struct Refusal {
    ErrorCode code;
    Values fields;
};

inline void require(bool condition, ErrorCode otherwise)
{
    if (!condition)
        throw Refusal{otherwise};
}

} // namespace host
