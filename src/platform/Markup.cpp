/*
 * Keeps text as HTML source in which unsupported tags are escaped, and turns it into paragraphs on
 * demand. Escaping happens once, on the way in; joining and replacing then splice sources as they
 * are. Plain text is read back from the same paragraphs that are laid out.
 */
#include "platform/Markup.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

/// No screen needs more, and laying out megabytes of text would freeze the app.
constexpr qsizetype longestText = 40'000;

QString withLineSeparators(QString text)
{
    // The pair "\r\n" goes first, or it would become two breaks. A line separator breaks the line
    // without starting a new paragraph.
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
}

/// Takes `prefix` off the front of `text`, if it is there in any case.
bool take(QStringView& text, QStringView prefix)
{
    if (!text.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    text = text.sliced(prefix.size());
    return true;
}

/// Takes off a quoted value that `isValue` accepts, and the ">" that ends the tag.
template <typename Accept>
bool takeQuotedValue(QStringView& text, Accept isValue)
{
    if (text.isEmpty() || (text.front() != '\'' && text.front() != '"'))
        return false;
    const QChar quote = text.front();
    const qsizetype end = text.indexOf(quote, 1);
    // For `'left'>` the closing quote is at 5, so the value is the 4 characters from 1. Without a
    // closing quote `end` is -1 and the tag is refused.
    return end > 0 && isValue(text.sliced(1, end - 1)) && text.sliced(end + 1).startsWith('>');
}

bool isWord(QStringView text)
{
    // An empty text passes, so a link to `event:` with no name after it is accepted.
    return std::ranges::all_of(text, [](QChar letter) {
        return letter.unicode() < 128 && (letter.isLetterOrNumber() || letter == '_');
    });
}

/// Whether the text after a "<" begins one of the tags that `Markup::html` reads: p, u and a,
/// either end of them, br, p with an alignment, and a with a link to an event.
bool opensSupportedTag(QStringView text)
{
    QStringView rest = text;
    take(rest, u"/");
    if (rest.size() >= 2 && QStringView(u"pua").contains(rest[0].toLower()) && rest[1] == '>')
        return true;
    // Each attempt starts again from `text`, since an earlier one may have taken something off
    // `rest`. This one accepts "br>", "br/>" and "br />".
    if (rest = text; take(rest, u"br")) {
        take(rest, u" ");
        take(rest, u"/");
        return rest.startsWith('>');
    }
    if (rest = text; take(rest, u"p align="))
        return takeQuotedValue(rest, [](QStringView value) {
            return std::ranges::any_of(
                std::array{u"left", u"center", u"right", u"justify"},
                [&](QStringView word) { return value.compare(word, Qt::CaseInsensitive) == 0; });
        });
    if (rest = text; take(rest, u"a href="))
        return takeQuotedValue(
            rest, [](QStringView value) { return take(value, u"event:") && isWord(value); });
    return false;
}

Markup::Paragraph paragraphOf(const QTextBlock& block)
{
    Markup::Paragraph paragraph{.text = block.text()};
    // Stays unset when the block names no alignment, which keeps that case apart from an explicit
    // left.
    if (block.blockFormat().hasProperty(QTextFormat::BlockAlignment))
        paragraph.alignment = block.blockFormat().alignment();
    for (QTextLayout::FormatRange range : block.textFormats()) {
        if (!range.format.fontUnderline() || range.format.isAnchor())
            continue;
        // The range keeps its start and length, but of its format only the underline survives, so
        // fonts and colours from the HTML import are dropped.
        range.format = {};
        range.format.setFontUnderline(true);
        paragraph.formats << range;
    }
    return paragraph;
}

} // namespace

Markup::Markup(const QString& asWritten) : source(asWritten.left(longestText))
{
    // The ampersand goes first, or the "&" of each new "&lt;" would be escaped as well: "a<b"
    // would end as "a&amp;lt;b".
    source.replace('&', "&amp;").replace('<', "&lt;");
}

Markup Markup::html(const QString& source)
{
    Markup markup;
    const QStringView text = QStringView(source).left(longestText);
    markup.source.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // "<i>a</i><br>" becomes "&lt;i>a&lt;/i><br>". An "&" is left alone, so that entities
        // still work.
        if (text[at] == '<' && !opensSupportedTag(text.sliced(at + 1)))
            markup.source += u"&lt;";
        else
            markup.source += text[at];
    }
    return markup;
}

Markup Markup::underlined() const
{
    return html("<u>") + *this + html("</u>");
}

Markup Markup::replaced(const QString& mark, const Markup& value) const
{
    Markup result = *this;
    // Searches the escaped source; without a match the copy is returned unchanged.
    if (const qsizetype at = source.indexOf(mark); at >= 0)
        result.source.replace(at, mark.size(), value.source);
    return result;
}

Markup& Markup::operator+=(const Markup& more)
{
    source += more.source;
    return *this;
}

QString Markup::plainText() const
{
    QStringList lines;
    for (const Paragraph& paragraph : paragraphs())
        lines << paragraph.text;
    return lines.join('\n').replace(QChar::LineSeparator, '\n');
}

std::vector<Markup::Paragraph> Markup::paragraphs() const
{
    const QString text = withLineSeparators(source);
    // With neither tag nor entity there is nothing to parse, so the costly document is skipped.
    if (!text.contains('<') && !text.contains('&'))
        return {{.text = text}};

    QTextDocument document;
    // Without pre-wrap, HTML would collapse a run of spaces into one.
    document.setHtml("<body style='white-space: pre-wrap'>" + text + "</body>");
    std::vector<Paragraph> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        result.push_back(paragraphOf(block));
    return result;
}
