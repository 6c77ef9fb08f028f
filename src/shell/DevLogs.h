#pragma once

#include "shell/Surface.h"

class Logs;
class SettingsStore;
class Windows;

/// Developer mode: keeps the latest lines of both logs, and shows them from two icons in the
/// status bar.
class DevLogs {
public:
    DevLogs(Surface statusBar, Logs& logs, SettingsStore& settings, Windows& windows);

    /// Switches the mode and saves it.
    void setDevMode(bool on);
    /// Shows the icons if the mode is on.
    void showIcons();
    void openDevS() { open(devSLog); }
    void openDevE() { open(devELog); }
    bool step();

private:
    struct Log {
        QString windowText; ///< The name of its text in window 2.
        qsizetype capacity;
        Picture& icon;
        QStringList lines; ///< Newest first.
    };

    void record(Log& log, const QString& line);
    void open(const Log& log);

    SettingsStore& settings;
    Windows& windows;
    Log devSLog;
    Log devELog;
};
