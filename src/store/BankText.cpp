/*
 * Turns the banks' stored text into plain strings: backslash escapes are replaced in place, JSON
 * lists become string lists, and picture markers are lifted out of a statement.
 */
#include "store/BankText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

QString withoutTabs(QString text)
{
    return text.remove("\\t");
}

QString withLineBreaks(QString text)
{
    // The pair goes first; replaced singly, its two halves would give two line breaks.
    return text.replace("\\n\\r", "\n").replace("\\n", "\n").replace("\\r", "\n");
}

QString withoutLineBreaks(QString text)
{
    return withLineBreaks(std::move(text)).remove(u'\n').remove(u'\r');
}

QString unescape(const QString& text)
{
    return withLineBreaks(withoutTabs(text));
}

QString unescapeSubQuestion(QString text)
{
    return text.replace("\\r\\n", "\n");
}

std::optional<QStringList> textsOfJson(const QString& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue entry : document.array()) {
        const QJsonValue text = entry[u"text"];
        // A number is taken as its text, but one entry of another kind voids the whole list.
        if (!text.isString() && !text.isDouble())
            return std::nullopt;
        texts.append(text.toVariant().toString());
    }
    return texts;
}

QStringList takePictureNames(QString& statement)
{
    // A marker whose name exceeds 50 characters doesn't match and stays in the statement.
    static const QRegularExpression marker(R"(\$\{image=([^}]{0,50})\})");
    QStringList names;
    for (const QRegularExpressionMatch& match : marker.globalMatch(statement))
        names.append(match.captured(1));
    statement.remove(marker);
    return names;
}
