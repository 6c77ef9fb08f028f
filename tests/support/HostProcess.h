#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

/// The program cortamendix-host, on free ports and with a data folder of its own.
class HostProcess {
public:
    /// With `openFiles`, it may open no more files than that: it cannot raise the limit either.
    explicit HostProcess(rlim_t openFiles = RLIM_INFINITY);
    ~HostProcess() { kill(); }

    /// Returns once it listens. The data stays from one start to the next, the ports do not.
    void start();
    /// Ends it at once, as a crash would.
    void kill();
    qint64 processId() const { return process.processId(); }

    quint16 gamePort = 0;
    quint16 httpPort = 0;

private:
    QTemporaryDir dataFolder;
    QProcess process;
};
