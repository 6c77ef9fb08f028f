#pragma once

#include <QSqlDatabase>
#include <QVariantList>

/// An SQLite file written from scratch. It holds nothing until commit(); failures throw BankError.
class NewDatabase {
public:
    explicit NewDatabase(const QString& path);
    ~NewDatabase();
    Q_DISABLE_COPY_MOVE(NewDatabase)

    void createTable(const QString& table, const QString& columns);

    /// Returns the row's id. A null value for the id column takes the next number, from 1.
    int insert(const QString& table, const QVariantList& values);

    void commit();

private:
    int run(const QString& statement, const QVariantList& values = {});

    QString path;
};
