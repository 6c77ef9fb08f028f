#pragma once

#include <QString>
#include <QTextLayout>

#include <concepts>
#include <optional>
#include <vector>

/// Text for display. Any string converts to it as written; only `Markup::html` reads tags, so
/// what a player typed cannot become markup by accident.
class Markup {
public:
    struct Paragraph {
        QString text;
        std::optional<Qt::Alignment> alignment;
        QList<QTextLayout::FormatRange> formats;
    };

    Markup() = default;
    Markup(const QString& asWritten);
    Markup(const char* asWritten) : Markup(QString(asWritten)) {}
    template <std::integral Number>
    Markup(Number number) : source(QString::number(number))
    {
    }

    /// Reads entities and the tags p (with align), u, br and a. Any other "<" shows as written.
    static Markup html(const QString& source);

    Markup underlined() const;
    /// With the first `mark` replaced.
    Markup replaced(const QString& mark, const Markup& value) const;
    bool isEmpty() const { return source.isEmpty(); }
    QString plainText() const;
    std::vector<Paragraph> paragraphs() const;

    bool operator==(const Markup&) const = default;
    Markup& operator+=(const Markup& more);
    friend Markup operator+(Markup first, const Markup& second) { return first += second; }

private:
    QString source; ///< HTML in which every "<" opens a supported tag.
};
