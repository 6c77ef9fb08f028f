/*
 * Lays text out lazily and paints it. The setters that affect the layout drop the stored one, and
 * the next measurement or paint builds it again through block(), which passes a single line that
 * is too wide on to fitted(). The size of the box and the flags thus take effect together, however
 * many setters run in between.
 */
#include "platform/TextField.h"

#include <QFontMetricsF>
#include <QPainter>

bool TextField::setText(const Markup& text)
{
    if (std::exchange(markup, text) == text)
        return false;
    relayout();
    return true;
}

void TextField::setColor(Rgb color)
{
    if (std::exchange(textColor, color) != color)
        repaint();
}

void TextField::setSize(QSizeF size)
{
    // The layout depends on the width alone; a new height only moves or clips the text when it is
    // painted.
    if (size.width() != contentRect().width())
        relayout();
    setContentRect({{}, size});
}

void TextField::setWordWrap(bool wrap)
{
    wordWrap = wrap;
    relayout();
}

void TextField::setAlignment(Qt::Alignment alignment)
{
    textAlignment = alignment;
    relayout();
}

void TextField::setShrinks(bool shrinks)
{
    mayShrink = shrinks;
    relayout();
}

void TextField::relayout()
{
    laidOut.reset();
    repaint();
}

const TextBlock& TextField::block() const
{
    if (laidOut)
        return *laidOut;
    // A box 100 wide leaves 96 for the text. One narrower than both gutters gives 0, which skips
    // the fitting below.
    const TextBlock::Options options{.font = format.font,
                                     .width = std::max(contentRect().width() - 2 * gutter, 0.0),
                                     .wordWrap = wordWrap,
                                     .alignment = textAlignment & Qt::AlignHorizontal_Mask};
    auto paragraphs = markup.paragraphs();
    laidOut.emplace(paragraphs, options);
    const qreal naturalWidth = laidOut->size().width();
    if (!wordWrap && options.width > 0 && naturalWidth > std::ceil(options.width))
        laidOut = fitted(std::move(paragraphs), options, naturalWidth);
    return *laidOut;
}

TextBlock TextField::fitted(std::vector<Markup::Paragraph> paragraphs, TextBlock::Options options,
                            qreal naturalWidth) const
{
    constexpr qreal smallestShare = 0.72;
    if (mayShrink) {
        const qreal share = std::max(options.width / naturalWidth, smallestShare);
        options.font.setPixelSize(std::max(1, int(format.size * share)));
    }
    const QFontMetricsF metrics(options.font);
    // Text that fits by now comes back unchanged. The spare pixel keeps rounding from cutting a
    // line that just fits.
    for (Markup::Paragraph& paragraph : paragraphs)
        paragraph.text = metrics.elidedText(paragraph.text, Qt::ElideRight, options.width + 1);
    return {paragraphs, options};
}

void TextField::paintContent(QPainter& painter)
{
    const qreal room = contentRect().height() - textHeight();
    if (room < 0)
        painter.setClipRect(contentRect(), Qt::IntersectClip);
    const bool fromTop = room < 0 || textAlignment.testFlag(Qt::AlignTop);
    // Qt draws glyphs at an opacity below 1 span by span, ten times slower than with a pen of the
    // same alpha, which gives the same pixels.
    const qreal opacity = painter.opacity();
    painter.setOpacity(1);
    painter.setPen(tint(textColor, opacity));
    block().draw(painter, {gutter, fromTop ? 0 : std::round(room / 2)});
    painter.setOpacity(opacity);
}
