#pragma once

#include "platform/Markup.h"

#include <QHash>
#include <QSet>

class Logs;

/// The interface's texts by key. A missing key shows as itself and is logged once.
class LangTable {
public:
    explicit LangTable(Logs& logs) : logs(logs) {}

    /// Replaces the table by the entries of a words.txt. Throws PackageError and keeps the old one.
    void load(const QString& path);

    Markup operator()(const QString& key) const { return Markup::html(source(key)); }
    /// The text without markup, for placeholders and comparisons.
    QString plain(const QString& key) const { return (*this)(key).plainText(); }
    /// The text, ": " and the value.
    Markup labelled(const QString& key, const Markup& value) const;
    /// Help text 0 or 1 of a page; empty when there is none.
    Markup helpText(int page, int index) const;
    bool has(const QString& key) const { return texts.contains(key); }

private:
    QString source(const QString& key) const;

    Logs& logs;
    QHash<QString, QString> texts;
    mutable QSet<QString> reportedMissing;
};

/// What a control says: a string literal is a language key, a QString shows as written.
class Caption {
public:
    Caption() = default;
    Caption(const char* key) : key(key) {}
    Caption(const QString& asWritten) : text(asWritten) {}
    Caption(Markup text) : text(std::move(text)) {}

    Markup in(const LangTable& ln) const { return key ? ln(key) : text; }

private:
    const char* key = nullptr;
    Markup text;
};
