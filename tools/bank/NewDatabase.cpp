/*
 * Writes one SQLite file through a connection named after its path. The constructor begins a
 * transaction that spans all later statements until commit().
 */
#include "bank/NewDatabase.h"

#include "bank/BankError.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

NewDatabase::NewDatabase(const QString& path) : path(path)
{
    // Tables left from an earlier run would make CREATE TABLE fail.
    QFile::remove(path);
    QSqlDatabase::addDatabase("QSQLITE", path).setDatabaseName(path);
    // database() opens the connection on this first use.
    QSqlDatabase::database(path).transaction();
}

NewDatabase::~NewDatabase()
{
    // Qt wants no query or handle in use at this point, so none is kept as a member.
    QSqlDatabase::removeDatabase(path);
}

void NewDatabase::createTable(const QString& table, const QString& columns)
{
    run(QString("CREATE TABLE %1 (%2)").arg(table, columns));
}

int NewDatabase::insert(const QString& table, const QVariantList& values)
{
    const QString placeholders = QStringList(values.size(), "?").join(',');
    return run(QString("INSERT INTO %1 VALUES (%2)").arg(table, placeholders), values);
}

void NewDatabase::commit()
{
    run("COMMIT");
}

int NewDatabase::run(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(path));
    const bool prepared = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!prepared || !query.exec())
        throw BankError(path + ": " + query.lastError().text());
    return query.lastInsertId().toInt();
}
