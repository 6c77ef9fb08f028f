#pragma once

#include "platform/Logs.h"
#include "platform/Random.h"
#include "store/LocalStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

/// A store over an empty storage folder and an empty package, with a clock that stands still.
class StoreFixture : public testing::Test {
protected:
    StoreFixture()
    {
        logs.eventLogged.connect(
            [this](const QString& line) { events.push_back(line.toStdString()); });
    }

    QString storage(const QString& name) const { return folder.filePath("storage/" + name); }
    QString packaged(const QString& name) const { return folder.filePath("package/langs/" + name); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Runs the statements on a connection of the test's own, and returns the rows of the last.
    static Rows sql(const QString& path, const QStringList& statements)
    {
        QDir().mkpath(QFileInfo(path).path());
        Database database;
        database.open(path, Database::Mode::create);
        Rows rows;
        for (const QString& statement : statements)
            rows = database.run(statement);
        return rows;
    }

    /// A statement that inserts `values` for each n from 1 to `count`.
    static QString fill(const QString& table, int count, const QString& values)
    {
        return QString(
                   "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                   "INSERT INTO %2 SELECT %3 FROM s")
            .arg(QString::number(count), table, values);
    }

    void start(const QString& code = "en")
    {
        store.closeAll();
        store.createDb(code);
    }

    void expectLogged(const std::string& text)
    {
        EXPECT_THAT(std::exchange(events, {}), testing::Contains(testing::HasSubstr(text)));
    }

    static QImage picture()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }

    QTemporaryDir folder;
    Logs logs;
    std::vector<std::string> events;
    Random random{1};
    QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000123);
    int dbVersion = 2;
    LocalStore store{
        {.storageFolder = folder.filePath("storage"),
         .packageFolder = folder.filePath("package"),
         .now = [this] { return now; },
         .picture = picture,
         .dbVersion = {[this] { return dbVersion; }, [this](int version) { dbVersion = version; }}},
        logs,
        random};
};
