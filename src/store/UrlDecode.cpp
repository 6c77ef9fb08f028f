/*
 * Unescapes the text to bytes, checks them as UTF-8, and only then replaces the characters that
 * were written differently.
 */
#include "store/UrlDecode.h"

#include <QRegularExpression>

#include <stdexcept>

QString urlDecode(const QString& text)
{
    static const QRegularExpression brokenEscape("%(?![0-9A-Fa-f]{2})");
    const QByteArray bytes = QByteArray::fromPercentEncoding(text.toUtf8());
    // `fromPercentEncoding` reports no error, so a broken escape such as "%4" or "%zz" is searched
    // for in the input.
    if (text.contains(brokenEscape) || !bytes.isValidUtf8())
        throw std::invalid_argument("malformed percent escape");
    return QString::fromUtf8(bytes).replace(u'+', u' ').replace("dddddd", "=");
}
