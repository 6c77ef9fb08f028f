/*
 * Builds commands from values, reads received ones and writes them out for the host or the log.
 * The constructor cleans its fields before they are stored, so text() can simply join them;
 * parse() keeps its fields as they were cut. The command word is not cleaned in either case.
 */
#include "protocol/CommandFrame.h"

#include "protocol/Frame.h"
#include "protocol/Markers.h"

namespace {

// The edges are checked last, on the text that will really be joined: "a*-" leaves as "a*_", and
// "*-*]b" as "_-*]b".
QString confined(const QString& field)
{
    QString text = withoutMarkers(field).replace(markers::commandSeparator, markers::blank);
    // The next separator would be found two characters early.
    if (text.endsWith(u"*-"))
        text.back() = u'_';
    // The last "*" of the separator before it would complete an end marker.
    if (text.startsWith(u"*-*]"))
        text.front() = u'_';
    return text;
}

} // namespace

CommandFrame::CommandFrame(QString word, const QList<CommandField>& fields)
    : commandWord(std::move(word)), values(fields)
{
    for (CommandField& field : values)
        field.text = confined(field.text);
}

CommandFrame CommandFrame::parse(const QString& text)
{
    // An empty text has no fields, so the word stays empty and isEmpty() is true.
    const Fields fields(text, markers::commandSeparator);
    CommandFrame command;
    command.commandWord = fields.text(0);
    for (qsizetype index = 1; index < fields.size(); ++index)
        command.values.append(Secret{fields.text(index)});
    return command;
}

Fields CommandFrame::fields() const
{
    QStringList texts{commandWord};
    for (const CommandField& field : values)
        texts.append(field.text);
    return Fields(texts);
}

QString CommandFrame::text() const
{
    return fields().all().join(markers::commandSeparator);
}

QString CommandFrame::logText() const
{
    QStringList texts{commandWord};
    // An empty secret stays empty, so the log still shows that no value was there.
    for (const CommandField& field : values)
        texts.append(field.isSecret && !field.text.isEmpty() ? markers::mask : field.text);
    return texts.join(markers::commandSeparator);
}
