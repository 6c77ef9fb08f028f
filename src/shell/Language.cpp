/*
 * Switches the texts, the saved choice, the host and the site together, then signals the change.
 */
#include "shell/Language.h"

#include "platform/Platform.h"
#include "shell/AppConfig.h"
#include "shell/SettingsStore.h"

Language::Language(const Platform& platform, const AppConfig& config, SettingsStore& settings)
    : ln(platform.logs), packageDir(platform.device.packageDir), config(config), settings(settings)
{
}

void Language::setLang(const QString& code)
{
    // Must stay first: if it throws, the setting and both addresses still match the old texts.
    ln.load(packageDir + "/langs/" + code + "/words.txt");
    settings.appLang = code;
    settings.updateUserData();
    server = config.hostOf(code);
    site = config.siteOf(code);
    // Comes last so that handlers find the new values in place.
    changed();
}

QString Language::appLang() const
{
    return settings.appLang;
}
