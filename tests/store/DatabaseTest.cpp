/*
 * Runs the database wrapper against a real SQLite file and checks three things: the type and value
 * in which each bound value comes back, that a failed group of statements leaves no trace, and
 * which errors count as damage. Each test starts with a new file in a temporary folder and a
 * connection already open on it. Errors of statements arrive as SqlError.
 */
#include "store/Database.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SqliteFile : public testing::Test {
protected:
    SqliteFile() { database.open(path, Database::Mode::create); }

    // The order matters: path is built from folder, and destruction runs backwards, so the
    // connection goes before its folder is deleted.
    const QTemporaryDir folder;
    const QString path = folder.filePath("test.db");
    Database database;
};

TEST_F(SqliteFile, ValuesComeBackAsTheyWereBound)
{
    struct Cell {
        QVariant bound;
        const char* type;
        QVariant read;
    };
    const Cell cells[] = {
        {QVariant(), "null", QVariant()},
        {QString(), "text", QString("")}, // A null text is bound as an empty one, which equals "".
        {QString(""), "text", QString("")},
        {QString("Врач"), "text", QString("Врач")},
        {7, "integer", qlonglong(7)},
        {qlonglong(1) << 40, "integer", qlonglong(1) << 40},
        {true, "integer", qlonglong(1)},
        {2.5, "real", 2.5},
        {QByteArray("\0x", 2), "blob", QByteArray("\0x", 2)},
    };
    // The column has no declared type, so SQLite keeps each value as it was bound. In a TEXT
    // column the 7 would turn into '7'.
    database.run("CREATE TABLE cells (value)");
    for (const Cell& cell : cells)
        database.run("INSERT INTO cells VALUES (?)", {cell.bound});

    const Rows rows = database.run("SELECT value, typeof(value) FROM cells ORDER BY rowid");
    ASSERT_EQ(rows.size(), std::size(cells));
    for (std::size_t at = 0; at < rows.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(rows[at].text(1), cells[at].type);
        if (cells[at].read.isValid())
            EXPECT_EQ(rows[at].columns[0], cells[at].read);
        else
            EXPECT_EQ(rows[at].text(0), "") << "NULL reads as empty";
    }
    // The null QString and the "" both match, which makes 2. The row with NULL does not, since
    // NULL = '' is not true in SQL.
    EXPECT_EQ(database.run("SELECT count(*) FROM cells WHERE value = ''").first().integer(0), 2);
}

TEST_F(SqliteFile, AGroupThatFailsLeavesNothingAndTheConnectionGoesOn)
{
    database.run("CREATE TABLE names (name UNIQUE)");
    // The first insert succeeds and the second breaks UNIQUE, so the table is empty afterwards
    // only if the first was undone.
    EXPECT_THROW(
        database.runTogether({"INSERT INTO names VALUES ('a')", "INSERT INTO names VALUES ('a')"}),
        SqlError);
    EXPECT_TRUE(database.run("SELECT * FROM names").empty());
    database.runTogether({"INSERT INTO names VALUES ('a')", "INSERT INTO names VALUES ('b')"});
    EXPECT_EQ(database.run("SELECT count(*) FROM names").first().integer(0), 2);
}

TEST_F(SqliteFile, OnlyAFileThatIsNoDatabaseCountsAsDamaged)
{
    // Returns nothing when the statement succeeds. Compared with false or true that is unequal, so
    // an unexpected success fails the test too.
    const auto failure = [](Database& database, const QString& statement) {
        try {
            database.run(statement);
        } catch (const SqlError& error) {
            return std::optional(error.isDamage());
        }
        return std::optional<bool>();
    };
    EXPECT_EQ(failure(database, "SELECT * FROM nowhere"), false);
    EXPECT_EQ(failure(database, "NOT SQL"), false);

    Database missing;
    missing.open(folder.filePath("missing.db"), Database::Mode::update);
    EXPECT_EQ(failure(missing, "SELECT 1"), false);

    database.run("CREATE TABLE t (x)");
    Database readOnly;
    readOnly.open(path, Database::Mode::readOnly);
    EXPECT_EQ(failure(readOnly, "INSERT INTO t VALUES (1)"), false);

    QFile garbage(folder.filePath("garbage.db"));
    ASSERT_TRUE(garbage.open(QFile::WriteOnly));
    // These bytes lack the SQLite header. An empty file would not do, as SQLite takes it for an
    // empty database.
    garbage.write(QByteArray(5000, 'x'));
    garbage.close();
    Database damaged;
    damaged.open(garbage.fileName(), Database::Mode::update);
    EXPECT_EQ(failure(damaged, "SELECT * FROM sqlite_master"), true);
}

} // namespace
