/*
 * Holds the question base as plain values, each record filled by its own static `parse`. A theme
 * carries a numeric id, while questions keep theirs as text.
 */
#pragma once

#include "protocol/Commands.h"

#include <vector>

struct QstBaseTheme {
    int id = 0;
    QString name;
};

struct QstBaseThmList {
    std::vector<QstBaseTheme> themes;

    static QstBaseThmList parse(const QString& text);
};

struct QstBaseEntry {
    QString author;
    QString id;
    QString text;
};

struct QstBaseQstList {
    std::vector<QstBaseEntry> questions;

    static QstBaseQstList parse(const QString& text);
};

/* `content` is a `QuestionDraft`, so this record depends on that type's members. */
struct QstBaseQstRecord {
    QString author;
    QString id;
    QuestionDraft content;
    bool isFromGame = false;

    static QstBaseQstRecord parse(const QString& text);
};

struct QstBaseComment {
    QString author;
    QString text;
};

struct QstBaseCommentList {
    std::vector<QstBaseComment> comments;

    static QstBaseCommentList parse(const QString& text);
};
