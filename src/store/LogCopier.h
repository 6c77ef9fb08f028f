#pragma once

#include <QString>
#include <QVariant>

#include <future>

struct sqlite3;

/// Copies the pages that a file's write-ahead log holds into the file itself, on a thread of its
/// own, so that the event thread never waits for the disk. Readers and writers go on meanwhile;
/// a copy takes only what is committed.
class LogCopier {
public:
    LogCopier() = default;
    ~LogCopier() { wait(); }
    LogCopier(const LogCopier&) = delete;
    LogCopier& operator=(const LogCopier&) = delete;

    /// From now on, copies whenever a commit of the connection leaves the log of `file` long. This
    /// takes the place of the engine's own copies, which would run within the commit.
    void follow(const QVariant& connectionHandle, const QString& file);
    /// Returns once no copy is under way. Call it before the file is closed, renamed or replaced.
    void wait();

private:
    static int committed(void* copier, sqlite3*, const char*, int pagesInLog);
    void start();

    QString path;
    std::future<void> copying;
};
