/*
 * Writes replies as nested lists of texts. A Value passes the separators around it down to its
 * parts, and each text at the bottom has just those disguised.
 */
#include "host/core/Reply.h"

namespace host {
namespace {

struct Disguise {
    QStringView separator;
    QStringView original;
    QStringView lookAlike;
};

// U+2060 is invisible. A doubled separator forbids its single character, which would otherwise
// join the separator beside it.
constexpr Disguise disguises[] = {
    {u"#", u"#", u"♯"},          {u"!", u"!", u"ǃ"},       {u"!!", u"!", u"ǃ"},
    {u"/", u"/", u"∕"},          {u"*", u"*", u"∗"},       {u"**", u"*", u"∗"},
    {u",", u",", u"‚"},          {u"$", u"$", u"＄"},      {u"[]", u"[]", u"[\u2060]"},
    {u"()", u"()", u"(\u2060)"}, {u"[*-**", u"[*", u"[∗"}, {u"**-*]", u"*]", u"∗]"},
};

QString frame(const char* status, int code, const Values& fields)
{
    // Status and code lead the fields: code 7 with the field "a#b" gives "ok#7#a♯b". The two
    // markers handed to write() are not added to the result, only disguised in the texts.
    Values parts{status, code};
    parts.insert(parts.end(), fields.begin(), fields.end());
    return join("#", std::move(parts)).write({"[*-**", "**-*]"});
}

} // namespace

QString Value::write(QStringList enclosingSeparators) const
{
    // An empty separator marks a plain text, so a list needs one that is not empty, or its parts
    // are left out.
    if (separator.isEmpty())
        return disguised(text, enclosingSeparators);
    enclosingSeparators.append(separator);
    QStringList written;
    for (const Value& part : parts)
        written.append(part.write(enclosingSeparators));
    return written.join(separator);
}

QString disguised(QString text, const QStringList& separators)
{
    for (const auto& [separator, original, lookAlike] : disguises) {
        if (separators.contains(separator) && text.contains(original))
            text.replace(original.toString(), lookAlike.toString());
    }
    return text;
}

QString asHtml(QString text)
{
    // The ampersand goes first and the line break last; otherwise "<" would end as "&amp;lt;" and
    // the "<" of "<br>" would be escaped.
    return text.replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'\n', "<br>");
}

QString ok(ReplyCode code, const Values& fields)
{
    return frame("ok", static_cast<int>(code), fields);
}

QString error(ErrorCode code, const Values& fields)
{
    return frame("error", static_cast<int>(code), fields);
}

} // namespace host
