#pragma once

#include "store/Rows.h"

#include <QSqlDatabase>

#include <stdexcept>

class SqlError : public std::runtime_error {
public:
    explicit SqlError(const QString& text, bool damage = false)
        : std::runtime_error(text.toStdString()), damage(damage)
    {
    }

    /// The file is corrupt or no database at all, as against locked, full or out of reach.
    bool isDamage() const { return damage; }

private:
    bool damage;
};

/// One SQLite file. It is not touched before the first statement.
class Database {
public:
    enum class Mode { readOnly, update, create };

    /// What the engine may keep beside a file, named after it: its journal, its log and the log's
    /// index.
    static constexpr const char* besideFile[] = {"-journal", "-wal", "-shm"};

    Database() = default;
    ~Database() { close(); }
    Q_DISABLE_COPY_MOVE(Database)

    void open(const QString& file, Mode openMode);
    void close();

    /// Empty while closed.
    const QString& path() const { return filePath; }
    /// The engine's own handle of the connection; invalid until a statement has run.
    QVariant handle() const;

    /// Runs one statement with `values` bound to its "?". Throws `SqlError`.
    Rows run(const QString& statement, const QVariantList& values = {});

    /// Runs all of the statements or none. Throws `SqlError`.
    void runTogether(const QStringList& statements);

private:
    void connect();

    QString filePath;
    Mode mode = Mode::readOnly;
    QSqlDatabase connection;
};
