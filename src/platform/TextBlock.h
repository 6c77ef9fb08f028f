#pragma once

#include "platform/Markup.h"

#include <memory>

/// Paragraphs broken into lines for one font and width.
class TextBlock {
public:
    struct Options {
        QFont font;
        qreal width = 0; ///< 0: as wide as the text.
        bool wordWrap = false;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    TextBlock(const std::vector<Markup::Paragraph>& paragraphs, const Options& options);

    QSizeF size() const { return extent; }
    void draw(QPainter& painter, QPointF origin) const;

private:
    void append(const Markup::Paragraph& paragraph, const Options& options);

    std::vector<std::unique_ptr<QTextLayout>> layouts;
    QSizeF extent{0, 0};
};
