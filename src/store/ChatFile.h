#pragma once

#include "store/Database.h"
#include "store/LogCopier.h"

#include <functional>

class Logs;

/// The schema version of the chat file, which is kept in the settings.
struct SchemaVersion {
    std::function<int()> get;
    /// Also saves the settings.
    std::function<void(int)> set;
};

/// The chat database as a file: its schema, its migrations, and its replacement when damaged.
class ChatFile {
public:
    ChatFile(Logs& logs, SchemaVersion version) : logs(logs), version(std::move(version)) {}
    ~ChatFile() { close(); }
    Q_DISABLE_COPY_MOVE(ChatFile)

    /// Creates or migrates the file, if it needs that, at once; otherwise the first statement
    /// checks and completes it. A failure is logged.
    void open(const QString& path);
    void close();
    bool isOpen() const { return !database.path().isEmpty(); }
    /// Empty while closed.
    const QString& path() const { return database.path(); }

    /// As `Database::run`. A file that proves damaged is set aside, and the statement runs again on
    /// a new one. While closed, a statement finds nothing and keeps nothing.
    Rows run(const QString& statement, const QVariantList& values = {});

    /// " INDEXED BY" and the index of the schema, for a statement to name it; empty while the file
    /// lacks its indexes, which it may for a whole run when they could not be created.
    QString indexedBy(const QString& index);

private:
    void checkOnce();
    void prepareLogged();
    void prepare();
    void migrate();
    void complete();
    void keepLog();
    void replaceDamaged(const SqlError& error);

    Logs& logs;
    SchemaVersion version;
    Database database;
    LogCopier logCopier;
    bool unchecked = false; ///< Opened, and to be checked by the first statement.
    bool hasIndexes = false;
};
