/*
 * Signs players in through a social profile in two steps. The first redeems the pass left by the
 * web side, tells the app whether the profile has an account, and gives it a ticket. The second
 * checks that ticket, hashes a new random password as slow work, and then redeems the ticket to
 * open the known account or create one. The ticket is the only link between the steps, so the
 * profile is taken from it and never from the app's fields.
 */
#include "host/accounts/SocialSignIn.h"

#include "host/core/Secrets.h"

namespace host {
namespace {

using Purpose = SocialPasses::Purpose;

// Positions in the request's fields: the ticket is at 3, the login at 4 and the email at 5.
enum SocialLoginField { ticketField = 3, loginField, emailField };

constexpr int passwordBytes = 10;

// Built from the identity, which ignores case in the name, so the same profile is offered the same
// address each time.
QString suggestedEmail(const SocialProfile& profile)
{
    constexpr int digits = 8;
    return fingerprint(profile.identity()).left(digits) + "@stand-in.example";
}

QString suggestedLogin(const SocialProfile& profile)
{
    return QString(profile.name).replace(u' ', u'_');
}

} // namespace

void SocialSignIn::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"socialdata", &SocialSignIn::socialData, Access::open},
                           {"sociallogin", &SocialSignIn::socialLogin, Access::open},
                       });
}

void SocialSignIn::socialData(Request& request)
{
    const QString handOver = request.fields.text(0);
    // An empty first field means that the app received no secret, so the pass is looked up by the
    // address of its connection.
    const std::optional<SocialProfile> profile =
        handOver.isEmpty() ? passes.redeemFor(ground.peers.find(request.connection)->peerAddress())
                           : passes.redeem(Purpose::handOver, handOver);
    if (!profile)
        throw Refusal{ErrorCode::socialDataFailedError};
    // The ticket goes out in both cases, since the second step needs it for a known account too.
    // The name is split at its first space: "Ann Mary Lee" gives "Ann" and "Mary Lee".
    request.reply(accountOf(*profile) != 0 ? ReplyCode::socialLoginReadyReply
                                           : ReplyCode::socialRegistrationNeededReply,
                  {"", passes.issue(Purpose::ticket, *profile), "", suggestedEmail(*profile),
                   suggestedLogin(*profile), profile->name.section(u' ', 0, 0),
                   profile->name.section(u' ', 1), "", "", "", "", profile->network,
                   profile->name});
}

void SocialSignIn::socialLogin(Request& request)
{
    // Only a peek, to refuse a bad ticket before the cost of hashing; the ticket stays good until
    // finishLogin.
    require(passes.peek(Purpose::ticket, request.fields.text(ticketField)).has_value(),
            ErrorCode::socialLoginFailedError);
    // The slow part does nothing but hash. The handler that it returns does the database work and
    // carries the plain password along for the reply.
    request.slowWork = [this, password = randomToken(passwordBytes)]() -> Handler {
        return [this, password, hash = hasher.hash(password)](Request& request) {
            finishLogin(request, password, hash);
        };
    };
}

/// A refused login or address undoes the redeeming, so that the player can try another.
void SocialSignIn::finishLogin(Request& request, const QString& password, const QString& hash)
{
    // Checked again, because the ticket may have expired or been used while the hash was made.
    const std::optional<SocialProfile> profile =
        passes.redeem(Purpose::ticket, request.fields.text(ticketField));
    if (!profile)
        throw Refusal{ErrorCode::socialLoginFailedError};
    if (const PlayerId known = accountOf(*profile)) {
        // The new hash takes the place of the old one, so each social sign-in changes the
        // account's password.
        credentials.setPassword(known, hash);
        return status.signIn(request, known, ReplyCode::loginReply, password);
    }
    const NewAccount account{request.fields.text(loginField).trimmed(),
                             request.fields.text(emailField).trimmed(), hash};
    status.signIn(request, createAccount(*profile, account), ReplyCode::newAccountLoginReply,
                  password);
}

PlayerId SocialSignIn::accountOf(const SocialProfile& profile)
{
    return ground.db.integer("SELECT player FROM credentials WHERE social_identity = ?",
                             profile.identity());
}

PlayerId SocialSignIn::createAccount(const SocialProfile& profile, const NewAccount& account)
{
    const PlayerId player = credentials.create(account);
    // Ties the profile to the account; without it accountOf would return 0 at the next sign-in,
    // and the profile would be sent to registration again.
    ground.db.run("UPDATE credentials SET social_identity = ? WHERE player = ?", profile.identity(),
                  player);
    return player;
}

} // namespace host
