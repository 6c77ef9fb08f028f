#include "store/ChatFile.h"

#include "platform/Logs.h"

#include <QFile>

namespace {

constexpr int currentVersion = 3;

constexpr auto addSended = "ALTER TABLE messages ADD sended INT(1) DEFAULT 1";
constexpr auto createBlackList =
    "CREATE TABLE blacklist (date DATETIME, name VARCHAR(20), PRIMARY KEY (name));";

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
    database.open(path, Database::Mode::create);
    try {
        prepare();
    } catch (const SqlError& error) {
        logs.traceE("db open error, " + path + ": " + error.what());
    }
}

Rows ChatFile::run(const QString& statement, const QVariantList& values)
{
    try {
        return database.run(statement, values);
    } catch (const SqlError& error) {
        if (!error.isDamage())
            throw;
        replaceDamaged(error);
        return database.run(statement, values);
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
    if (const QStringList statements = missingSchema(database); !statements.isEmpty())
        database.runTogether(statements);
    if (version.get() != currentVersion)
        version.set(currentVersion);
}

void ChatFile::replaceDamaged(const SqlError& error)
{
    const QString path = database.path();
    const QString keptAs = unusedNameBeside(path);
    // Lets go of the old file; the next statement opens whatever then has the name.
    database.open(path, Database::Mode::create);
    if (!QFile::rename(path, keptAs))
        throw error;
    QFile::rename(path + "-journal", keptAs + "-journal");
    logs.traceE("db damaged, kept as " + keptAs + ": " + error.what());
    complete();
}
