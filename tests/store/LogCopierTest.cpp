/*
 * Checks that the write-ahead log is copied into the database file only once it is long, while the
 * connection stays open.
 */
#include "store/LogCopier.h"
#include "store/Database.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(LogCopier, OnlyALongLogIsCopiedIntoTheOpenFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("chat.db");
    Database database;
    database.open(path, Database::Mode::create);
    database.run("PRAGMA journal_mode = WAL");
    // The change to WAL has already written to the file, so growth is measured from here.
    const qint64 headerOnly = QFileInfo(path).size();
    LogCopier copier;
    copier.follow(database.handle(), path);

    database.run("CREATE TABLE notes (body BLOB)");
    database.run("INSERT INTO notes VALUES (zeroblob(1000))");
    copier.wait();
    EXPECT_EQ(QFileInfo(path).size(), headerOnly) << "a short log stays where it is";

    constexpr int longerThanTheLog = 5'000'000;
    database.run("INSERT INTO notes VALUES (zeroblob(?))", {longerThanTheLog});
    copier.wait();
    // The file can outgrow the blob only if the blob was copied out of the log.
    EXPECT_GT(QFileInfo(path).size(), longerThanTheLog);
    EXPECT_EQ(database.run("SELECT sum(length(body)) FROM notes").first().integer(0),
              longerThanTheLog + 1000);
}

} // namespace
