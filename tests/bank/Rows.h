/*
 * Runs one statement against a SQLite file opened read-only, and turns failures to open or execute
 * into test failures instead of exceptions or error codes.
 */
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

/// What a statement yields from a database file, each row as its values joined by "|".
inline QStringList rows(const QString& path, const QString& statement)
{
    QStringList result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", path);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        EXPECT_TRUE(db.open()) << qPrintable(path);
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(statement)) << qPrintable(query.lastError().text());
        while (query.next()) {
            QStringList values;
            // A null comes out as "NULL", so a test can tell it from an empty text.
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.isNull(i) ? "NULL" : query.value(i).toString());
            result.append(values.join('|'));
        }
    }
    // Qt wants a connection's handles and queries gone before its name is removed; the block above
    // has just destroyed both.
    QSqlDatabase::removeDatabase(path);
    return result;
}
