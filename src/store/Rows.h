#pragma once

#include <QVariantList>

#include <vector>

/// One row of a result. A column that is NULL or missing reads as empty or 0.
struct Row {
    QVariantList columns;

    QString text(int column) const { return columns.value(column).toString(); }
    int integer(int column) const { return columns.value(column).toInt(); }
};

struct Rows : std::vector<Row> {
    /// The first row, or one without columns.
    Row first() const { return empty() ? Row() : front(); }

    template <class Convert>
    auto map(Convert convert) const
    {
        std::vector<decltype(convert(Row()))> converted;
        for (const Row& row : *this)
            converted.push_back(convert(row));
        return converted;
    }

    QStringList firstColumn() const
    {
        QStringList texts;
        for (const Row& row : *this)
            texts.append(row.text(0));
        return texts;
    }
};
