#include "shell/LangTable.h"

#include "platform/Logs.h"
#include "shell/PackageError.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PackageError(path, "the file is missing or cannot be read");
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(file.readAll());
    if (utf8.hasError() || !text.startsWith("WordTitle^;") || !text.trimmed().endsWith("*;"))
        throw PackageError(path, "the file is damaged");
    return text;
}

QHash<QString, QString> entriesOf(QString text)
{
    text.remove('\t').replace("*;\r\n", "*;").replace("*;\n", "*;").replace("*;\r", "*;");
    QHash<QString, QString> entries;
    for (const QString& piece : text.split("*;")) {
        if (piece.isEmpty())
            break;
        const QStringList parts = piece.split("^;");
        entries.insert(parts.first(), parts.value(1));
    }
    return entries;
}

} // namespace

void LangTable::load(const QString& path)
{
    texts = entriesOf(readText(path));
}

Markup LangTable::labelled(const QString& key, const Markup& value) const
{
    return (*this)(key) + ": " + value;
}

Markup LangTable::helpText(int page, int index) const
{
    return Markup::html(texts.value("HelpTxt" + QString::number(page) + (index == 1 ? "_2" : "")));
}

QString LangTable::source(const QString& key) const
{
    if (const auto found = texts.find(key); found != texts.end())
        return *found;
    if (!reportedMissing.contains(key)) {
        reportedMissing.insert(key);
        logs.traceE("missing language key: " + key);
    }
    return key;
}
