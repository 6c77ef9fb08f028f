#pragma once

#include "host/accounts/Credentials.h"
#include "host/accounts/SocialPasses.h"
#include "host/accounts/Status.h"

namespace host {

/// The game side of the social sign-in. A profile opens only the account that it made itself, and
/// each sign-in hands the app a fresh random password for its automatic sign-ins.
class SocialSignIn {
public:
    SocialSignIn(const Options& options, Ground& ground, Society& society, Status& status)
        : hasher(options.hasher), ground(ground), status(status), credentials(ground, society),
          passes(ground)
    {
    }

    void addCommands(Commands& commands);

private:
    void socialData(Request& request);
    void socialLogin(Request& request);
    void finishLogin(Request& request, const QString& password, const QString& hash);

    PlayerId accountOf(const SocialProfile& profile);
    PlayerId createAccount(const SocialProfile& profile, const NewAccount& account);

    PasswordHasher hasher;
    Ground& ground;
    Status& status;
    Credentials credentials;
    SocialPasses passes;
};

} // namespace host
