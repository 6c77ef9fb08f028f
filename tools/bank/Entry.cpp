/*
 * Splits a text file into entries and gives readers checked access to their lines by marker.
 * readAll() builds the entries line by line; the accessors then look markers up, and each failure
 * passes through refuse(), which adds the place and the entry's first text. UniqueTexts uses the
 * same places to point at the earlier of two equal texts.
 */
#include "bank/Entry.h"

#include "bank/BankError.h"

#include <QFile>
#include <QStringDecoder>

namespace {

/// Pages show the texts as HTML, after resolving escapes, "[img]" and "${image=...}".
constexpr QStringView markupCharacters = u"<&\\[{";
/// The separators of reply frames and their records; "*" is also part of the frame markers.
constexpr QStringView wireSeparators = u"#!/*";

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw BankError(path + ": " + file.errorString());
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(file.readAll());
    if (decode.hasError())
        throw BankError(path + ": the file is not UTF-8");
    return text.split('\n');
}

} // namespace

QList<Entry> Entry::readAll(const QString& path)
{
    QList<Entry> entries;
    bool inEntry = false;
    int lineNumber = 0;
    for (const QString& line : readLines(path)) {
        ++lineNumber;
        if (line.trimmed().isEmpty()) {
            inEntry = false;
        } else if (!line.startsWith("//")) {
            // The first line of a paragraph opens an entry and gives it its line number. A comment
            // line neither opens nor ends one.
            if (!std::exchange(inEntry, true))
                entries.append(Entry(path, lineNumber));
            entries.last().add(line);
        }
    }
    return entries;
}

void Entry::add(const QString& sourceLine)
{
    const QString words = sourceLine.simplified();
    // An indented line that opens an entry has nothing to continue, so it is read as a marker
    // line.
    if (sourceLine.front().isSpace() && !lines.isEmpty())
        lines.last().text = (lines.last().text + ' ' + words).trimmed();
    else
        lines.append({words.section(' ', 0, 0), words.section(' ', 1)});
}

QString Entry::place() const
{
    return path + ':' + QString::number(lineNumber);
}

QStringList Entry::markers() const
{
    QStringList markers;
    for (const Line& line : lines)
        markers.append(line.marker);
    return markers;
}

QStringList Entry::all(const QString& marker) const
{
    QStringList texts;
    for (const Line& line : lines) {
        if (line.marker == marker)
            texts.append(line.text);
    }
    // Refusing empty texts here lets one() and other callers take an empty result to mean that the
    // line is absent.
    if (texts.contains(QString()))
        refuse(QString("a '%1' line is empty").arg(marker));
    return texts;
}

QString Entry::one(const QString& marker) const
{
    QString text = optional(marker);
    if (text.isEmpty())
        refuse(QString("the '%1' line is missing").arg(marker));
    return text;
}

QString Entry::optional(const QString& marker) const
{
    const QStringList texts = all(marker);
    if (texts.size() > 1)
        refuse(QString("there is more than one '%1' line").arg(marker));
    return texts.value(0);
}

void Entry::checkLines(const QStringList& allowedMarkers) const
{
    for (const Line& line : lines) {
        if (!allowedMarkers.contains(line.marker))
            refuse(QString("a line begins with '%1', not with one of: %2")
                       .arg(line.marker, allowedMarkers.join(' ')));
    }
    forbid(markupCharacters, "would be taken for markup");
}

void Entry::checkSendable() const
{
    forbid(wireSeparators, "cannot be sent by the host");
}

void Entry::forbid(QStringView characters, const QString& reason) const
{
    for (const Line& line : lines) {
        for (const QChar character : characters) {
            if (line.text.contains(character))
                refuse(QString("the character '%1' %2").arg(character, reason));
        }
    }
}

void Entry::refuse(const QString& problem) const
{
    // One arg() call fills all three places, so a "%1" within the author's text is left alone. An
    // entry has a first line because readAll() adds one as soon as it creates the entry.
    throw BankError(QString("%1: \"%2\": %3").arg(place(), lines.first().text, problem));
}

void UniqueTexts::claim(const QString& text, const Entry& entry)
{
    // A new key starts with an empty place, while place() always contains a colon, so empty means
    // not yet claimed.
    QString& firstPlace = places[text.toCaseFolded()];
    if (!firstPlace.isEmpty())
        entry.refuse("it repeats the entry at " + firstPlace);
    firstPlace = entry.place();
}
