#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

/// A paragraph of a source file: lines that each hold a marker, a space and a text.
class Entry {
public:
    /// Blank lines part the entries, "//" begins a comment line, and an indented line continues
    /// the one before it.
    static QList<Entry> readAll(const QString& path);

    QString place() const;
    QStringList markers() const;
    QStringList all(const QString& marker) const;
    QString one(const QString& marker) const;
    QString optional(const QString& marker) const;

    /// Refuses any other marker, and any character that a page would take for markup.
    void checkLines(const QStringList& allowedMarkers) const;
    /// Refuses the characters that part the fields of the host's replies.
    void checkSendable() const;

    /// Throws a BankError that names the file, the line and the entry.
    [[noreturn]] void refuse(const QString& problem) const;

private:
    struct Line {
        QString marker;
        QString text;
    };

    Entry(QString path, int lineNumber) : path(std::move(path)), lineNumber(lineNumber) {}

    void add(const QString& sourceLine);
    void forbid(QStringView characters, const QString& reason) const;

    QString path;
    int lineNumber;
    QList<Line> lines;
};

/// Refuses the second entry that brings a text, whatever its case.
class UniqueTexts {
public:
    void claim(const QString& text, const Entry& entry);

private:
    QHash<QString, QString> places;
};
