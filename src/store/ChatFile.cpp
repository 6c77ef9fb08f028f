#include "store/ChatFile.h"

#include "platform/Logs.h"

#include <QFile>

namespace {

constexpr int currentVersion = 3;

constexpr auto addSended = "ALTER TABLE messages ADD sended INT(1) DEFAULT 1";
constexpr auto createBlackList =
    "CREATE TABLE blacklist (date DATETIME, name VARCHAR(20), PRIMARY KEY (name));";

/// A commit appends the changed pages to a log and need not wait for the disk; they reach the file
/// itself in copies on another thread. A crash of the app loses nothing committed, and a failure of
/// the power loses at most the latest commits, never the file.
constexpr const char* keepingLog[] = {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"};

struct Migration {
    int from;
    const char* statement;
};

constexpr Migration migrations[] = {{1, addSended}, {2, createBlackList}};

struct SchemaObject {
    const char* name;
    const char* statement;
};

constexpr SchemaObject schema[] = {
    {"messages", "CREATE TABLE messages (date DATETIME, sender VARCHAR(20), message TEXT, "
                 "foruser VARCHAR(20), viewed INT(1),sended INT(1) DEFAULT 1, "
                 "PRIMARY KEY (date,sender));"},
    {"users", "CREATE TABLE users (date DATETIME, name VARCHAR(20), PRIMARY KEY (name));"},
    {"blacklist", createBlackList},
    {"conversations", "CREATE INDEX conversations ON messages (foruser, date)"},
    {"unread", "CREATE INDEX unread ON messages (sender, foruser) WHERE viewed = 0"},
    {"waiting", "CREATE INDEX waiting ON messages (foruser, date) WHERE sended = 0"},
};

/// The statements that would create whatever the file lacks.
QStringList missingSchema(Database& database)
{
    QHash<QString, QString> present;
    for (const Row& row : database.run("SELECT name, sql FROM sqlite_master"))
        present.insert(row.text(0), row.text(1));

    QStringList statements;
    if (present.contains("messages") && !present["messages"].contains("sended"))
        statements << addSended;
    for (const auto& [name, statement] : schema) {
        if (!present.contains(name))
            statements << statement;
    }
    return statements;
}

QString unusedNameBeside(const QString& path)
{
    for (int number = 1;; ++number) {
        QString name = path + ".damaged-" + QString::number(number);
        if (!QFile::exists(name))
            return name;
    }
}

} // namespace

void ChatFile::open(const QString& path)
{
    logCopier.wait();
    database.open(path, Database::Mode::create);
    hasIndexes = false;
    // A file of the current version needs no statement now. The first one that uses it checks it
    // and sets up its connection, which keeps that work out of the launch.
    unchecked = QFile::exists(path) && version.get() == currentVersion;
    if (!unchecked)
        prepareLogged();
}

void ChatFile::close()
{
    logCopier.wait();
    unchecked = false;
    hasIndexes = false;
    database.close();
}

Rows ChatFile::run(const QString& statement, const QVariantList& values)
{
    if (!isOpen())
        return {};
    checkOnce();
    try {
        return database.run(statement, values);
    } catch (const SqlError& error) {
        if (!error.isDamage())
            throw;
        replaceDamaged(error);
        return database.run(statement, values);
    }
}

QString ChatFile::indexedBy(const QString& index)
{
    checkOnce();
    return hasIndexes ? " INDEXED BY " + index : QString();
}

void ChatFile::checkOnce()
{
    if (std::exchange(unchecked, false))
        prepareLogged();
}

void ChatFile::prepareLogged()
{
    try {
        prepare();
    } catch (const SqlError& error) {
        logs.traceE("db open error, " + database.path() + ": " + error.what());
    }
}

void ChatFile::prepare()
{
    try {
        if (QFile::exists(database.path()))
            migrate();
        complete();
    } catch (const SqlError& error) {
        if (!error.isDamage())
            throw;
        replaceDamaged(error);
    }
}

void ChatFile::migrate()
{
    for (const auto& [from, statement] : migrations) {
        if (version.get() != from)
            continue;
        version.set(from + 1);
        try {
            database.run(statement);
        } catch (const SqlError& error) {
            logs.traceE(QString("db change error, ") + error.what());
        }
    }
}

/// The version lives in another file, so a kill can leave it ahead of the tables.
void ChatFile::complete()
{
    keepLog();
    if (const QStringList statements = missingSchema(database); !statements.isEmpty())
        database.runTogether(statements);
    hasIndexes = true;
    if (version.get() != currentVersion)
        version.set(currentVersion);
}

/// Each connection needs the settings anew. Without them the file still works, with a journal.
void ChatFile::keepLog()
{
    try {
        for (const char* setting : keepingLog)
            database.run(setting);
        logCopier.follow(database.handle(), database.path());
    } catch (const SqlError& error) {
        if (error.isDamage())
            throw;
        logs.traceE(QString("db log error, ") + error.what());
    }
}

void ChatFile::replaceDamaged(const SqlError& error)
{
    logCopier.wait();
    const QString path = database.path();
    const QString keptAs = unusedNameBeside(path);
    // Lets go of the old file; the next statement opens whatever then has the name.
    database.open(path, Database::Mode::create);
    if (!QFile::rename(path, keptAs))
        throw error;
    for (const char* suffix : Database::besideFile)
        QFile::rename(path + suffix, keptAs + suffix);
    logs.traceE("db damaged, kept as " + keptAs + ": " + error.what());
    complete();
}
