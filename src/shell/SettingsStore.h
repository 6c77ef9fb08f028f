#pragma once

#include "platform/Secrets.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

struct Platform;

/// What the player's device remembers. Whoever changes a field calls `updateUserData` at once.
class SettingsStore {
public:
    explicit SettingsStore(const Platform& platform);

    /// Reads the store, or creates it on the first run.
    void getUserData();
    /// Writes every field. The file is replaced atomically.
    void updateUserData();

    QString login;
    QString pass; ///< In the clear here, encrypted in the file.
    int dbVersion = 2;
    qint64 messDate = 0;
    qint64 eventDate = 0; ///< When the events were last received, in ms since the epoch.
    int pushRegistred = 0;
    int curBg = 0;
    int lastType = 0;
    int lastCat = 0;
    int lastTest = 0;
    QString appLang = "ru";
    bool devMode = false;
    bool waitSocialReg = false;
    bool sound = false;
    bool showHelp = true;
    QList<QStringList> helpArr; ///< Per page and help text, "1" once it has been shown.

private:
    void createStore();
    void takeValues();
    QVariantMap values();
    void removeEmptyLock() const;
    QString path() const;
    QString deviceLanguage() const;

    const Platform& platform;
    Secrets secrets;
    QVariantMap stored; ///< As the file holds them.
    QString storedPass; ///< The password whose protected form the file holds.
};
