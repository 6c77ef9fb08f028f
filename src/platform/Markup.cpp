#include "platform/Markup.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace {

/// No screen needs more, and laying out megabytes of text would freeze the app.
constexpr qsizetype longestText = 40'000;

QString withLineSeparators(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
}

Markup::Paragraph paragraphOf(const QTextBlock& block)
{
    Markup::Paragraph paragraph{.text = block.text()};
    if (block.blockFormat().hasProperty(QTextFormat::BlockAlignment))
        paragraph.alignment = block.blockFormat().alignment();
    for (QTextLayout::FormatRange range : block.textFormats()) {
        if (!range.format.fontUnderline() || range.format.isAnchor())
            continue;
        range.format = {};
        range.format.setFontUnderline(true);
        paragraph.formats << range;
    }
    return paragraph;
}

} // namespace

Markup::Markup(const QString& asWritten) : source(asWritten.left(longestText))
{
    source.replace('&', "&amp;").replace('<', "&lt;");
}

Markup Markup::html(const QString& source)
{
    static const QRegularExpression unsupported(
        R"(<(?!/?[pua]>|br ?/?>|p align=(['"])(left|center|right|justify)\1>)"
        R"(|a href=(['"])event:\w*\3>))",
        QRegularExpression::CaseInsensitiveOption);
    Markup markup;
    markup.source = source.left(longestText);
    if (markup.source.contains('<'))
        markup.source.replace(unsupported, "&lt;");
    return markup;
}

Markup Markup::underlined() const
{
    return html("<u>") + *this + html("</u>");
}

Markup Markup::replaced(const QString& mark, const Markup& value) const
{
    Markup result = *this;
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
    if (!text.contains('<') && !text.contains('&'))
        return {{.text = text}};

    QTextDocument document;
    document.setHtml("<body style='white-space: pre-wrap'>" + text + "</body>");
    std::vector<Paragraph> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        result.push_back(paragraphOf(block));
    return result;
}
