#pragma once

#include <QStringList>

#include <optional>

/// The finite number that the text holds, else 0.
double toNumber(const QString& text);

/// `toNumber` without its fraction, clamped to the range of int.
int toInteger(const QString& text);

/// A text cut into fields, numbered from 0. Any index may be asked for: a missing field reads as
/// an empty one, and only `has` and the optional readers tell the two apart.
class Fields {
public:
    /// Far more than any record has; keeps a frame of nothing but separators cheap.
    static constexpr qsizetype defaultLimit = 65536;

    Fields() = default;
    explicit Fields(QStringList texts) : texts(std::move(texts)) {}

    /// An empty text has no fields. Fields beyond `limit` are dropped.
    Fields(const QString& text, const QString& separator, qsizetype limit = defaultLimit);

    qsizetype size() const { return texts.size(); }
    bool isEmpty() const { return texts.isEmpty(); }
    bool has(qsizetype index) const { return index >= 0 && index < size(); }

    QString text(qsizetype index) const { return texts.value(index); }
    double number(qsizetype index) const { return toNumber(text(index)); }
    int integer(qsizetype index) const { return toInteger(text(index)); }

    /// Whether the field is the number 1.
    bool flag(qsizetype index) const { return number(index) == 1; }

    std::optional<QString> optionalText(qsizetype index) const;
    std::optional<int> optionalInteger(qsizetype index) const;

    /// The fields inside one field.
    Fields split(qsizetype index, const QString& separator, qsizetype limit = defaultLimit) const;

    /// The fields from `first` on, numbered from 0 again.
    Fields from(qsizetype first) const { return Fields(texts.mid(first)); }

    const QStringList& all() const { return texts; }
    QStringList nonEmpty() const;

    bool operator==(const Fields&) const = default;

private:
    QStringList texts;
};
