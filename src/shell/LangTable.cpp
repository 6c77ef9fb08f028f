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

/// The text before the first `separator`, or all of it.
QStringView before(QStringView text, QStringView separator)
{
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? text : text.first(at);
}

/// Past the one line break that ends an entry.
QStringView pastLineEnd(QStringView text)
{
    if (text.startsWith(u"\r\n"))
        return text.sliced(2);
    return text.startsWith(u'\n') || text.startsWith(u'\r') ? text.sliced(1) : text;
}

/// Each entry is "key^;value*;" and ends its line. A tab is padding wherever it stands; anything
/// after a second "^;" is ignored, and an empty entry ends the table.
QHash<QString, QString> entriesOf(QString text)
{
    text.remove('\t');
    QHash<QString, QString> entries;
    QStringView rest(text);
    for (qsizetype end = 0; (end = rest.indexOf(u"*;")) > 0;
         rest = pastLineEnd(rest.sliced(end + 2))) {
        const QStringView entry = rest.first(end);
        const QStringView key = before(entry, u"^;");
        const QStringView value =
            key.size() < entry.size() ? before(entry.sliced(key.size() + 2), u"^;") : QStringView();
        entries.insert(key.toString(), value.toString());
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
