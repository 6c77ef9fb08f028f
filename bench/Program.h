#pragma once

#include <QFile>
#include <QProcess>

/// A program of the package on the display of scripts/bench, watched from outside.
class Program {
public:
    /// `homeDir` holds its "config" and "data" folders.
    Program(const QString& name, const QString& homeDir);
    ~Program();

    /// Returns once the screen shows the status bar's colour.
    void launch();
    double residentMiB() const;
    /// Of all its threads, since its launch.
    double processorSeconds() const;

private:
    void awaitStatusBar(bool shown) const;

    QProcess process;
    QFile framebuffer;
    const volatile quint32* statusBarPixel = nullptr;
};

/// Of all the threads of that running process, since its start.
double processorSecondsOf(qint64 processId);
