#pragma once

#include "host/players/Society.h"

namespace host {

struct NewAccount {
    QString login;
    QString email;
    QString passwordHash;
};

/// The rules for logins, addresses and passwords, and the making of accounts.
class Credentials {
public:
    Credentials(Ground& ground, Society& society) : ground(ground), society(society) {}

    /// Each refuses with the error that names what is wrong.
    void checkNew(const QString& login, const QString& email);
    static void checkPassword(const QString& password, const QString& repeated);

    /// Checks the account again, since its name may have gone while its password was hashed.
    PlayerId create(const NewAccount& account);

    /// Also ends a pending recovery.
    void setPassword(PlayerId player, const QString& hash);

    /// 0 when no account has this address.
    PlayerId ownerOf(const QString& email);

private:
    void checkLogin(const QString& login);
    void checkEmail(const QString& email);

    Ground& ground;
    Society& society;
};

} // namespace host
