#pragma once

#include "platform/Node.h"
#include "platform/TextBlock.h"
#include "platform/TextFormat.h"

/// Read-only text in a box. It is laid out only when measured or painted. A single line that is
/// too long for its box is set smaller and, if that is not enough, ends in an ellipsis.
class TextField : public Node {
public:
    /// The space between the box and the text on each side.
    static constexpr qreal gutter = 2;

    explicit TextField(TextFormat format) : format(std::move(format)) {}

    /// False when it showed that text already.
    bool setText(const Markup& text);
    /// What is shown, without markup and before any shortening.
    QString text() const { return markup.plainText(); }
    void setColor(Rgb color);
    Rgb color() const { return textColor; }

    /// A width of 0 leaves the text unbounded, for measuring.
    void setSize(QSizeF size);
    void setWordWrap(bool wrap);
    /// Horizontally, for paragraphs that name none; with Qt::AlignTop the text starts at the top
    /// of the box and is not centred in it.
    void setAlignment(Qt::Alignment alignment);
    /// Whether a line that is too long may be set smaller before it is shortened.
    void setShrinks(bool shrinks);

    qreal textWidth() const { return block().size().width(); }
    qreal textHeight() const { return block().size().height(); }

private:
    void paintContent(QPainter& painter) override;
    const TextBlock& block() const;
    TextBlock fitted(std::vector<Markup::Paragraph> paragraphs, TextBlock::Options options,
                     qreal naturalWidth) const;
    void relayout();

    TextFormat format;
    Markup markup;
    Rgb textColor = 0;
    bool wordWrap = false;
    bool mayShrink = true;
    Qt::Alignment textAlignment = Qt::AlignLeft;
    mutable std::optional<TextBlock> laidOut;
};
