#pragma once

#include "platform/Callbacks.h"
#include "protocol/Commands.h"

class SettingsStore;

/// Who is playing, and how the app stands with the server.
class Session {
public:
    /// How far a sign-in with the stored credentials has come, until the server lets the player
    /// in or refuses them.
    enum class SignIn {
        none,    ///< None is under way.
        awaited, ///< It has been sent, and its answer decides.
        held,    ///< The server put it off: the next tick of the poll sends it again.
    };

    explicit Session(SettingsStore& settings) : settings(settings) {}

    const QString& login() const;
    const QString& pass() const;
    bool hasCredentials() const { return !login().isEmpty() && !pass().isEmpty(); }
    /// Saves them for the automatic sign-in. A sign-in that was under way with the earlier ones
    /// is no longer due: a registration, say, answers for itself.
    void setCredentials(const QString& login, const QString& pass);

    /// What signs a command.
    operator Credentials() const { return {login(), sessionKey}; }

    QString sessionKey;
    bool logined = false;
    bool configured = false;       ///< The start-up has ended.
    bool offlineMode = false;      ///< The app works without the server.
    bool reconnect = false;        ///< The link is being re-established.
    bool nextLoginNoRedir = false; ///< The next sign-in leaves the shown page alone.
    SignIn signIn = SignIn::none;

    Signal<> signedIn; ///< After every sign-in, also after a reconnect.
    /// Once nobody is signed in and nothing will sign the last player in again: at a log-out, and
    /// when the server has refused the stored credentials of a player who is not signed in, or
    /// she leaves for offline mode without them. Her data is then forgotten.
    Signal<> signedOut;

private:
    SettingsStore& settings;
};
