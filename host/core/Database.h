#pragma once

#include "host/core/Time.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <map>
#include <optional>
#include <vector>

namespace host {

class Row {
public:
    explicit Row(const QSqlRecord& record) : record(record) {}

    int integer(const QString& column) const { return record.value(column).toInt(); }
    bool flag(const QString& column) const { return integer(column) != 0; }
    QString text(const QString& column) const { return record.value(column).toString(); }
    Millis time(const QString& column) const { return Millis(record.value(column).toLongLong()); }
    QVariant first() const { return record.value(0); }

    template <class Enum>
    Enum as(const QString& column) const
    {
        return static_cast<Enum>(integer(column));
    }

private:
    QSqlRecord record;
};

/// One SQLite file. Statements are prepared once and take their values by position. Every failure
/// throws `std::runtime_error`.
class Database {
public:
    enum class Mode { readWrite, readOnly };

    Database(const QString& path, Mode mode);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    template <class... Values>
    std::vector<Row> rows(const QString& sql, const Values&... values)
    {
        return fetch(execute(sql, {bound(values)...}));
    }

    template <class... Values>
    std::optional<Row> row(const QString& sql, const Values&... values)
    {
        const std::vector<Row> found = rows(sql, values...);
        return found.empty() ? std::nullopt : std::optional(found.front());
    }

    /// The first column of the first row; 0 without one.
    template <class... Values>
    int integer(const QString& sql, const Values&... values)
    {
        const std::optional<Row> found = row(sql, values...);
        return found ? found->first().toInt() : 0;
    }

    /// The first column of every row.
    template <class Type, class... Values>
    QList<Type> column(const QString& sql, const Values&... values)
    {
        QList<Type> found;
        for (const Row& each : rows(sql, values...))
            found.append(qvariant_cast<Type>(each.first()));
        return found;
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int run(const QString& sql, const Values&... values)
    {
        QSqlQuery& query = execute(sql, {bound(values)...});
        const int changed = query.numRowsAffected();
        query.finish();
        return changed;
    }

    /// Returns the id of the new row.
    template <class... Values>
    int insert(const QString& sql, const Values&... values)
    {
        return execute(sql, {bound(values)...}).lastInsertId().toInt();
    }

    /// Keeps all that `work` changed, or nothing if it throws.
    void transact(const std::function<void()>& work);

private:
    // Qt would bind a null string as NULL.
    static QVariant bound(const QString& text) { return text.isNull() ? QString("") : text; }
    static QVariant bound(Millis time) { return static_cast<qlonglong>(time.count()); }

    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number>
    static QVariant bound(Number number) { return static_cast<qlonglong>(number); }

    QSqlQuery& execute(const QString& sql, const QVariantList& values);
    QSqlQuery& prepared(const QString& sql);
    static std::vector<Row> fetch(QSqlQuery& query);
    void close();

    QSqlDatabase connection;
    std::map<QString, QSqlQuery> statements;
};

} // namespace host
