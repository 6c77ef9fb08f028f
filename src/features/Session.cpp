/*
 * Reads login and password from the settings store on each call, so a change shows at once.
 */
#include "features/Session.h"

#include "shell/SettingsStore.h"

const QString& Session::login() const
{
    return settings.login;
}

const QString& Session::pass() const
{
    return settings.pass;
}

void Session::setCredentials(const QString& login, const QString& pass)
{
    settings.login = login;
    settings.pass = pass;
    settings.updateUserData();
}
