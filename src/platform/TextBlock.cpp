/*
 * Lays paragraphs out one below another, each in a `QTextLayout` of its own. `extent` grows with
 * every line and is both the size of the block and the place where the next line goes.
 */
#include "platform/TextBlock.h"

#include <QFontMetricsF>

TextBlock::TextBlock(const std::vector<Markup::Paragraph>& paragraphs, const Options& options)
{
    for (const Markup::Paragraph& paragraph : paragraphs)
        append(paragraph, options);
}

void TextBlock::append(const Markup::Paragraph& paragraph, const Options& options)
{
    constexpr qreal unbounded = 1e6;
    const bool bounded = options.width > 0;
    QTextOption flow(bounded ? paragraph.alignment.value_or(options.alignment) : Qt::AlignLeft);
    if (flow.alignment() != Qt::AlignJustify) // Right-to-left text keeps the page's alignment.
        flow.setAlignment(flow.alignment() | Qt::AlignAbsolute);
    flow.setWrapMode(options.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                      : QTextOption::ManualWrap);
    if (!bounded)
        flow.setFlags(QTextOption::IncludeTrailingSpaces);

    QTextLayout& layout =
        *layouts.emplace_back(std::make_unique<QTextLayout>(paragraph.text, options.font));
    layout.setTextOption(flow);
    layout.setFormats(paragraph.formats);
    layout.setCacheEnabled(true);

    // Every line is as high as the font's, also one that borrows glyphs from a taller font.
    const QFontMetricsF metrics(options.font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // With no width given, the line is first laid out in ample room, then narrowed to its own
        // text, rounded up with a pixel to spare.
        line.setLineWidth(bounded ? options.width : unbounded);
        if (!bounded)
            line.setLineWidth(std::ceil(line.naturalTextWidth()) + 1);
        // Puts the baseline where the font alone would have it. With an ascent of 11.4 and a
        // borrowed glyph that raises the line's to 14, the first line goes to 11 - 14 = -3, and
        // its baseline is at 11.
        line.setPosition({0, extent.height() + std::round(metrics.ascent()) - line.ascent()});
        extent = {std::max(extent.width(), std::ceil(line.naturalTextWidth())),
                  extent.height() + std::ceil(metrics.height())};
    }
    layout.endLayout();
}

void TextBlock::draw(QPainter& painter, QPointF origin) const
{
    // One origin serves all, since line positions already include the height of the paragraphs
    // above.
    for (const auto& layout : layouts)
        layout->draw(&painter, origin);
}
