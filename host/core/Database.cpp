/*
 * Wraps a Qt connection to SQLite: each call finds or prepares its statement, binds the values,
 * runs it and turns an error into an exception.
 */
#include "host/core/Database.h"

#include <QSqlError>
#include <QUuid>

#include <stdexcept>

namespace host {
namespace {

std::runtime_error failure(const QString& what, const QSqlError& error)
{
    return std::runtime_error((what + ": " + error.text()).toStdString());
}

} // namespace

// The random name keeps connections apart, as Qt would replace an older one of the same name.
Database::Database(const QString& path, Mode mode)
    : connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
    connection.setDatabaseName(path);
    if (mode == Mode::readOnly)
        connection.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (connection.open())
        return;
    const QSqlError error = connection.lastError();
    // The destructor does not run when a constructor throws, so this cleans up by hand, after the
    // error is copied.
    close();
    throw failure("Cannot open " + path, error);
}

Database::~Database()
{
    close();
}

// Must not be nested: SQLite refuses a second BEGIN inside a transaction.
void Database::transact(const std::function<void()>& work)
{
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        connection.rollback();
        throw;
    }
}

QSqlQuery& Database::execute(const QString& sql, const QVariantList& values)
{
    QSqlQuery& query = prepared(sql);
    for (int index = 0; index < values.size(); ++index)
        query.bindValue(index, values[index]);
    if (!query.exec())
        throw failure(sql, query.lastError());
    return query;
}

QSqlQuery& Database::prepared(const QString& sql)
{
    if (const auto known = statements.find(sql); known != statements.end())
        return known->second;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw failure(sql, query.lastError());
    return statements.emplace(sql, std::move(query)).first->second;
}

// Finishing resets the statement, so that it holds no read open and can run again while the caller
// goes through the rows.
std::vector<Row> Database::fetch(QSqlQuery& query)
{
    std::vector<Row> found;
    while (query.next())
        found.emplace_back(query.record());
    query.finish();
    return found;
}

void Database::close()
{
    const QString name = connection.connectionName();
    // Statements and the handle must go first, as Qt warns about removing a connection still in
    // use.
    statements.clear();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

} // namespace host
