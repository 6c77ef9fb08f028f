#include "store/LogCopier.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <sqlite3.h>

namespace {

/// As the engine's own default.
constexpr int longLog = 1000;

/// A connection of its own, since a connection belongs to the thread that opened it. A passive copy
/// neither waits for nor blocks the other connections.
void copyLog(const QString& path)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", name);
        connection.setDatabaseName(path);
        if (QFile::exists(path) && connection.open())
            QSqlQuery(connection).exec("PRAGMA wal_checkpoint(PASSIVE)");
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

void LogCopier::follow(const QVariant& connectionHandle, const QString& file)
{
    if (qstrcmp(connectionHandle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* connection = *static_cast<sqlite3* const*>(connectionHandle.constData());
    if (!connection)
        return;
    path = file;
    sqlite3_wal_hook(connection, &LogCopier::committed, this);
}

void LogCopier::wait()
{
    if (copying.valid())
        copying.wait();
}

int LogCopier::committed(void* copier, sqlite3*, const char*, int pagesInLog)
{
    if (pagesInLog >= longLog)
        static_cast<LogCopier*>(copier)->start();
    return SQLITE_OK;
}

void LogCopier::start()
{
    using namespace std::chrono_literals;
    if (copying.valid() && copying.wait_for(0s) != std::future_status::ready)
        return;
    copying = std::async(std::launch::async, copyLog, path);
}
