#pragma once

#include "platform/Callbacks.h"
#include "protocol/Commands.h"

class SettingsStore;

/// Who is playing, and how the app stands with the server.
class Session {
public:
    explicit Session(SettingsStore& settings) : settings(settings) {}

    const QString& login() const;
    const QString& pass() const;
    bool hasCredentials() const { return !login().isEmpty() && !pass().isEmpty(); }
    /// Saves them for the automatic sign-in.
    void setCredentials(const QString& login, const QString& pass);

    /// What signs a command.
    operator Credentials() const { return {login(), sessionKey}; }

    QString sessionKey;
    bool logined = false;
    bool configured = false;       ///< The start-up has ended.
    bool offlineMode = false;      ///< The app works without the server.
    bool reconnect = false;        ///< The link is being re-established.
    bool nextLoginNoRedir = false; ///< The next sign-in leaves the shown page alone.

    Signal<> signedIn; ///< After every sign-in, also after a reconnect.
    /// Once nobody is signed in and nothing will sign the last player in again: at a log-out, and
    /// when the server has refused the stored credentials of a player who is not signed in, or
    /// she leaves for offline mode without them. Her data is then forgotten.
    Signal<> signedOut;

private:
    SettingsStore& settings;
};
