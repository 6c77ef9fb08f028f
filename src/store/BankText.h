#pragma once

// The banks write control characters as a backslash and a letter, and lists as JSON.

#include <QStringList>

#include <optional>

/// Without backslash-t.
QString withoutTabs(QString text);

/// With backslash-n backslash-r, backslash-n and backslash-r each as one line break.
QString withLineBreaks(QString text);

/// Without line breaks, be they escapes or characters.
QString withoutLineBreaks(QString text);

/// `withoutTabs`, then `withLineBreaks`.
QString unescape(const QString& text);

/// With backslash-r backslash-n as one line break, as the questions of a task have it.
QString unescapeSubQuestion(QString text);

/// The `text` members of a JSON array of objects; nullopt for anything else.
std::optional<QStringList> textsOfJson(const QString& json);

/// Takes the "${image=name}" markers out of the statement and returns the names in order.
QStringList takePictureNames(QString& statement);
