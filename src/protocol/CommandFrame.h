#pragma once

#include "protocol/Fields.h"

/// Marks a field that must stay out of the logs.
struct Secret {
    QString text;
};

/// One field of a command. It converts implicitly, so that a command reads as a list of values.
struct CommandField {
    CommandField(QString text) : text(std::move(text)) {}
    CommandField(const char* text) : text(text) {}
    CommandField(int number) : text(QString::number(number)) {}
    CommandField(const QStringList& list) : text(list.join(u'#')) {}
    CommandField(Secret secret) : text(std::move(secret.text)), isSecret(true) {}

    QString text;
    bool isSecret = false;
};

/// A command word with its fields. No text in a field can add fields, change its neighbours or
/// end the frame: markers and separators inside it become "_____", and a character at its edge that
/// would form one with the separator beside it becomes "_".
class CommandFrame {
public:
    CommandFrame() = default;
    CommandFrame(QString word, const QList<CommandField>& fields);

    /// Reads a received frame. Which of its fields are secret is unknown, so all count as such.
    static CommandFrame parse(const QString& text);

    bool isEmpty() const { return commandWord.isEmpty(); }
    const QString& word() const { return commandWord; }

    /// Field 0 is the word; in a signed command, 1 is the login and 2 the session key.
    Fields fields() const;

    /// What goes between the frame markers.
    QString text() const;

    /// `text` with the secrets masked.
    QString logText() const;

private:
    QString commandWord;
    QList<CommandField> values;
};
