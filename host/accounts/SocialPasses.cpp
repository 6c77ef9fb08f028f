/*
 * Keeps social profiles in the passes table, each under a purpose and a secret, until they are
 * redeemed or expire. Issuing makes up a random secret, while the browser's way back uses the
 * peer's address in its place. Both go through store, and both ways of redeeming go through peek,
 * so the rule on expiry sits in one query.
 */
#include "host/accounts/SocialPasses.h"

#include "host/core/Secrets.h"

namespace host {

constexpr Millis handOverLifetime = 2min;
constexpr Millis ticketLifetime = 30min;

QString SocialPasses::issue(Purpose purpose, const SocialProfile& profile)
{
    QString secret = randomToken();
    store(purpose, secret, profile);
    return secret;
}

void SocialPasses::issueFor(const QHostAddress& peer, const SocialProfile& profile)
{
    store(Purpose::browserReturn, peer.toString(), profile);
}

std::optional<SocialProfile> SocialPasses::peek(Purpose purpose, const QString& secret)
{
    const std::optional<Row> pass =
        ground.db.row("SELECT * FROM passes WHERE purpose = ? AND secret = ? AND expires_at > ?",
                      purpose, secret, ground.now());
    if (!pass)
        return std::nullopt;
    return SocialProfile{pass->text("network"), pass->text("name")};
}

std::optional<SocialProfile> SocialPasses::redeem(Purpose purpose, const QString& secret)
{
    std::optional<SocialProfile> profile = peek(purpose, secret);
    // Runs after the profile has been read, and also when peek found nothing, which clears an
    // expired pass.
    ground.db.run("DELETE FROM passes WHERE purpose = ? AND secret = ?", purpose, secret);
    return profile;
}

std::optional<SocialProfile> SocialPasses::redeemFor(const QHostAddress& peer)
{
    return redeem(Purpose::browserReturn, peer.toString());
}

void SocialPasses::store(Purpose purpose, const QString& secret, const SocialProfile& profile)
{
    const Millis lifetime = purpose == Purpose::ticket ? ticketLifetime : handOverLifetime;
    // Clears expired passes of every purpose; a pass whose time equals now counts as expired here
    // and in peek alike.
    ground.db.run("DELETE FROM passes WHERE expires_at <= ?", ground.now());
    ground.db.run("REPLACE INTO passes VALUES (?, ?, ?, ?, ?)", purpose, secret, profile.network,
                  profile.name, ground.now() + lifetime);
}

} // namespace host
