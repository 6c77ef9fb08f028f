#pragma once

#include "platform/Callbacks.h"
#include "shell/LangTable.h"

class AppConfig;
class SettingsStore;
struct Platform;

/// The interface language and what depends on it: the texts and the game host.
class Language {
public:
    Language(const Platform& platform, const AppConfig& config, SettingsStore& settings);

    /// "ru" or "en". Throws PackageError, with nothing changed, when its file cannot be used.
    void setLang(const QString& code);
    QString appLang() const;
    bool isRussian() const { return appLang() == "ru"; }

    LangTable ln;
    QString server; ///< The game host's name.
    QString site;   ///< Its web address, without a path.
    Signal<> changed;

private:
    QString packageDir;
    const AppConfig& config;
    SettingsStore& settings;
};
