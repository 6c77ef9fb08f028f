#pragma once

#include <QString>

#include <vector>

struct QstPart {
    /// The text, or the picture's number.
    QString text;
    bool isPicture = false;
    /// Whether no marker stands before it.
    bool isFirst = false;
};

/// The text of a question or task, cut at "[img]" into paragraphs and pictures.
struct QstPartList {
    std::vector<QstPart> parts;

    static QstPartList parse(const QString& text);
};
