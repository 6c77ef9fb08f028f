/*
 * Holds the settings in fields and mirrors them in an INI file. getUserData() reads the file into
 * `stored` and fills the fields from there, or sets first values when nothing was read.
 * updateUserData() turns the fields back into text and writes only if that differs from `stored`.
 * The key tables drive both directions, so a field listed there is read and written under the same
 * key.
 */
#include "shell/SettingsStore.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QSettings>

namespace {

template <class T>
using Key = std::pair<const char*, T SettingsStore::*>;

constexpr Key<int> numberKeys[] = {
    {"dbVersion", &SettingsStore::dbVersion}, {"pushRegistred", &SettingsStore::pushRegistred},
    {"curBg", &SettingsStore::curBg},         {"lastType", &SettingsStore::lastType},
    {"lastCat", &SettingsStore::lastCat},     {"lastTest", &SettingsStore::lastTest},
};

constexpr Key<qint64> dateKeys[] = {
    {"messDate", &SettingsStore::messDate},
    {"eventDate", &SettingsStore::eventDate},
};

constexpr Key<bool> flagKeys[] = {
    {"devMode", &SettingsStore::devMode},
    {"waitSocialReg", &SettingsStore::waitSocialReg},
    {"sound", &SettingsStore::sound},
    {"showHelp", &SettingsStore::showHelp},
};

// The text 0,1/0 becomes two pages, the first with the flags 0 and 1. An empty text gives one page
// with one empty flag.
QList<QStringList> splitHelpFlags(const QString& text)
{
    QList<QStringList> pages;
    for (const QString& page : text.split('/'))
        pages << page.split(',');
    return pages;
}

// A page without flags is written as 0, so that it does not leave an empty piece between the
// slashes.
QString joinHelpFlags(const QList<QStringList>& pages)
{
    QStringList pieces;
    for (const QStringList& flags : pages)
        pieces << (flags.isEmpty() ? "0" : flags.join(','));
    return pieces.join('/');
}

} // namespace

SettingsStore::SettingsStore(const Platform& platform)
    : platform(platform), secrets(platform.keyStore)
{
}

void SettingsStore::getUserData()
{
    removeEmptyLock();
    const QSettings file(path(), QSettings::IniFormat);
    // QSettings returns an unquoted value with commas as a list: 0,1/0 arrives as 0 and 1/0, and
    // joining restores it.
    for (const QString& key : file.childKeys())
        stored[key] = file.value(key).toStringList().join(',');
    if (stored.isEmpty())
        createStore();
    else
        takeValues();
}

void SettingsStore::createStore()
{
    messDate = eventDate = platform.clock.now().toMSecsSinceEpoch();
    appLang = deviceLanguage();
    helpArr = {{"0"}};
    updateUserData();
}

void SettingsStore::takeValues()
{
    login = stored.value("login").toString();
    pass = storedPass = secrets.reveal(stored.value("pass").toString());
    for (const auto& [key, field] : numberKeys)
        this->*field = stored.value(key).toInt();
    for (const auto& [key, field] : dateKeys)
        this->*field = stored.value(key).toLongLong();
    // Only a value equal to 1 as a number is true; a missing key or a word such as "true" converts
    // to 0.
    for (const auto& [key, field] : flagKeys)
        this->*field = stored.value(key).toDouble() == 1;
    appLang = stored.value("appLang").toString();
    if (appLang != "ru" && appLang != "en")
        appLang = deviceLanguage();
    helpArr = splitHelpFlags(stored.value("helpArr", "0").toString());
}

QVariantMap SettingsStore::values()
{
    // An unchanged password keeps its stored text. If protect() gave another text for the same
    // password, updateUserData() would otherwise see a change at each call.
    const bool isPassStored = !pass.isEmpty() && pass == storedPass;
    QVariantMap result{{"login", login},
                       {"pass", isPassStored ? stored.value("pass") : secrets.protect(pass)},
                       {"appLang", appLang},
                       {"helpArr", joinHelpFlags(helpArr)}};
    // Numbers and flags become strings, as getUserData() puts them into `stored`, so the two maps
    // can compare equal.
    for (const auto& [key, field] : numberKeys)
        result[key] = QString::number(this->*field);
    for (const auto& [key, field] : dateKeys)
        result[key] = QString::number(this->*field);
    for (const auto& [key, field] : flagKeys)
        result[key] = this->*field ? "1" : "0";
    return result;
}

void SettingsStore::updateUserData()
{
    // The maps are compared whole, so a key that the file lacked, or an extra one, also counts as
    // a change.
    const QVariantMap current = values();
    if (current == stored)
        return;
    QSettings file(path(), QSettings::IniFormat);
    for (const auto& [key, value] : current.asKeyValueRange())
        file.setValue(key, value);
    // The write has to happen before status() can tell whether it failed.
    file.sync();
    // After an access error `stored` keeps the old values, so the next call finds the difference
    // again and makes another attempt.
    if (file.status() != QSettings::AccessError) {
        stored = current;
        storedPass = pass;
    }
}

/// An app killed as it took the lock of its settings leaves the lock file empty, naming no holder,
/// and each save would wait half a minute for such a lock to grow stale. At the start no save of
/// this app is under way.
void SettingsStore::removeEmptyLock() const
{
    const QFileInfo lock(path() + ".lock");
    // A lock file with content may name a live holder and is left alone.
    if (lock.exists() && lock.size() == 0)
        QFile::remove(lock.filePath());
}

QString SettingsStore::path() const
{
    return platform.device.configDir + "/Cortamendix.ini";
}

QString SettingsStore::deviceLanguage() const
{
    // Ukrainian is "uk" by ISO 639-1, which the platforms report; "ua" is its country's code.
    const QString& code = platform.device.language;
    return code == "ru" || code == "uk" || code == "ua" ? "ru" : "en";
}
