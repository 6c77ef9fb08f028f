#pragma once

#include "store/Database.h"

class Logs;
class Random;

/// A database of questions or tasks. Whatever is wrong with it is logged and reads as no rows, so
/// that a page can say that it found nothing.
class BankFile {
public:
    explicit BankFile(Logs& logs) : logs(logs) {}

    void open(const QString& path, Database::Mode mode);
    void close();

    Rows read(const QString& statement, const QVariantList& values = {});

    /// As `read`, for what must not be empty: finding nothing is logged too.
    Rows require(const QString& statement, const QVariantList& values = {});

    /// The number of rows in `source`: a table, with or without a WHERE clause. It is counted
    /// once, since a bank gains and loses no rows while it is open.
    int count(const QString& source);

    /// One row of `source`, each with the same chance; no rows when it has none.
    Rows draw(const QString& columns, const QString& source, Random& random);

    /// Logs a failure after `errorPrefix`.
    void write(const QString& statement, const QVariantList& values, const QString& errorPrefix);

    void report(const QString& fault) const;

private:
    Logs& logs;
    Database database;
    QHash<QString, int> counts;
};
