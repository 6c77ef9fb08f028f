/*
 * Runs SQL on one SQLite file over a Qt connection that is made late. `open` only notes path and
 * mode; the first `run` connects, and later ones reuse the connection until `close` drops it.
 * Whatever the engine reports on the way is turned into `SqlError` by `errorFrom`, which also
 * decides whether it counts as damage.
 */
#include "store/Database.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;
constexpr int primaryCodeMask = 0xFF;

SqlError errorFrom(const QSqlError& error)
{
    // SQLite keeps the primary code in the low byte of an extended one: 267 & 0xFF is 11, so a
    // special kind of corruption still counts as damage.
    const int code = error.nativeErrorCode().toInt() & primaryCodeMask;
    return SqlError(error.databaseText().isEmpty() ? error.text() : error.databaseText(),
                    code == sqliteCorrupt || code == sqliteNotADatabase);
}

/// Qt would bind a default-constructed text as NULL, which equals nothing.
QVariant bindable(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && value.toString().isNull() ? QString("") : value;
}

Rows readRows(QSqlQuery& query)
{
    Rows rows;
    const int columnCount = query.record().count();
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columnCount; ++column)
            row.columns.append(query.value(column));
    }
    // `next` returns false at the end and on an error alike; without this check a broken read
    // would pass for a short result.
    if (query.lastError().isValid())
        throw errorFrom(query.lastError());
    return rows;
}

} // namespace

void Database::open(const QString& file, Mode openMode)
{
    close();
    filePath = file;
    mode = openMode;
}

void Database::close()
{
    filePath.clear();
    if (!connection.isValid())
        return;
    const QString name = connection.connectionName();
    // The member must let go of the connection first, as Qt wants no user left when a connection
    // is removed by name.
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

QVariant Database::handle() const
{
    return connection.isOpen() ? connection.driver()->handle() : QVariant();
}

Rows Database::run(const QString& statement, const QVariantList& values)
{
    if (!connection.isOpen())
        connect();
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw errorFrom(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(bindable(value));
    if (!query.exec())
        throw errorFrom(query.lastError());
    return readRows(query);
}

void Database::runTogether(const QStringList& statements)
{
    // Takes the write lock at once, so a locked file fails here, outside the `try`, where there is
    // nothing to roll back.
    run("BEGIN IMMEDIATE");
    try {
        for (const QString& statement : statements)
            run(statement);
        run("COMMIT");
    } catch (const SqlError&) {
        // Rolls back through the driver rather than `run`, so that a failing rollback cannot throw
        // and replace the error passed on below.
        connection.rollback();
        throw;
    }
}

void Database::connect()
{
    if (filePath.isEmpty())
        throw SqlError("the database is closed");
    // SQLite would otherwise create an empty file in update mode, since only `readOnly` sets an
    // open option.
    if (mode != Mode::create && !QFileInfo::exists(filePath))
        throw SqlError("the file is missing");
    // Still valid after a failed attempt to open, so a retry reuses it. The random name keeps
    // several `Database` objects apart.
    if (!connection.isValid())
        connection = QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString());
    connection.setDatabaseName(filePath);
    connection.setConnectOptions(mode == Mode::readOnly ? "QSQLITE_OPEN_READONLY" : "");
    if (!connection.open())
        throw errorFrom(connection.lastError());
}
