/*
 * Handles registration, sign-in and recovery in two stages. A command first checks its fields and
 * limits, then leaves the hashing to the request's `slowWork`, which returns a handler that
 * finishes the job. Stored hashes may change in between, so `finishLogin` reads them again. A
 * password that its link has just passed skips the slow stage.
 */
#pragma once

#include "host/accounts/CheckedPasswords.h"
#include "host/accounts/Credentials.h"
#include "host/accounts/SignInThrottle.h"
#include "host/accounts/Status.h"

namespace host {

/// Registration, sign-in and recovery with a password.
class PasswordSignIn {
public:
    // `limits` refers to the caller's options, which must outlive this object, and it is declared
    // above the three rate limits that are built from it.
    PasswordSignIn(const Options& options, Ground& ground, Society& society, Status& status)
        : hasher(options.hasher), outboxPath(options.dataFolder + "/outbox.txt"), ground(ground),
          society(society), status(status), credentials(ground, society),
          throttle(options.limits, ground), checked(ground.peers), limits(options.limits),
          lettersPerEmail(limits.recoveryLettersPerEmail),
          lettersPerAddress(limits.recoveryLettersPerAddress),
          registrationsPerAddress(limits.registrationsPerAddress)
    {
    }

    void addCommands(Commands& commands);

private:
    struct Hashes {
        QString password;
        // Null once the recovery has run out.
        QString recovery;
    };

    void registerAccount(Request& request);
    void login(Request& request);
    void sendNewPassword(Request& request);

    QString throttleKeyOf(PlayerId player, const QString& login);
    void limitRegistrations(Request& request);
    void limitLetters(Request& request, const QString& email);
    Hashes hashesOf(PlayerId player);
    // `matchedHash` tells which password was used: a recovery one becomes the player's password
    // and closes the older sessions.
    void finishLogin(Request& request, PlayerId player, const QString& password,
                     const QString& matchedHash);
    void startRecovery(PlayerId player, const QString& hash);
    void post(const QString& letter) const;

    PasswordHasher hasher;
    QString outboxPath;
    Ground& ground;
    Society& society;
    Status& status;
    Credentials credentials;
    SignInThrottle throttle;
    CheckedPasswords checked;
    const Limits& limits;
    RateLimit<QString> lettersPerEmail;
    RateLimit<QHostAddress> lettersPerAddress;
    RateLimit<QHostAddress> registrationsPerAddress;
};

} // namespace host
