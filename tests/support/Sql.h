#pragma once

#include "store/Database.h"

#include <QDir>

/// Runs the statements on a connection of the test's own, and returns the rows of the last.
inline Rows sql(const QString& path, const QStringList& statements)
{
    QDir().mkpath(QFileInfo(path).path());
    Database database;
    database.open(path, Database::Mode::create);
    Rows rows;
    for (const QString& statement : statements)
        rows = database.run(statement);
    return rows;
}

/// A statement that inserts `values` for each n from 1 to `count`.
inline QString fill(const QString& table, int count, const QString& values)
{
    return QString("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                   "INSERT INTO %2 SELECT %3 FROM s")
        .arg(QString::number(count), table, values);
}
