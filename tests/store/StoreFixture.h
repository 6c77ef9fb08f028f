/*
 * Gives each store test a LocalStore on temporary folders, with its clock, version number, picture
 * and random seed under the test's control. Tests write files with the path helpers, call start()
 * and then look at the store, the files and the logged events.
 */
#pragma once

#include "platform/Logs.h"
#include "platform/Random.h"
#include "store/LocalStore.h"
#include "support/Files.h"
#include "support/Sql.h"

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

    void start(const QString& code = "en")
    {
        // Closing first makes a second call act as a restart on the files that the first one left.
        store.closeAll();
        store.createDb(code);
    }

    /// The login on the host that the tests sign in to.
    static ChatOwner account(const QString& login) { return {"quiz.example.org:2058", login}; }

    void expectLogged(const std::string& text)
    {
        // Takes all events out, so the next call sees only what was logged after this one.
        EXPECT_THAT(std::exchange(events, {}), testing::Contains(testing::HasSubstr(text)));
    }

    static QImage picture()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }

    // The store uses the members above it, partly through lambdas, so it must stay last: built
    // after them and destroyed before them.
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
