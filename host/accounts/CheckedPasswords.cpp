/*
 * Keeps a keyed digest of the password that last passed on each link, and compares a repeated
 * sign-in with it instead of running the slow hash. A new success on a link replaces the one
 * before.
 */
#include "host/accounts/CheckedPasswords.h"

#include "host/core/Secrets.h"

#include <QMessageAuthenticationCode>

namespace host {

CheckedPasswords::CheckedPasswords(const Peers& peers)
    : peers(peers), key(randomToken(32).toLatin1())
{
}

void CheckedPasswords::remember(ConnectionId link, PlayerId player, const QString& password,
                                const QString& hash)
{
    forgetClosedLinks();
    links.insert(link, {player, digestOf(password), hash});
}

bool CheckedPasswords::vouchFor(ConnectionId link, PlayerId player, const QString& password,
                                const QString& hash) const
{
    const auto found = links.constFind(link);
    // The digest comes last, so it is computed only when the cheaper checks have passed.
    return found != links.cend() && found->player == player && peers.playerOf(link) == player
           && found->hash == hash && found->digest == digestOf(password);
}

QByteArray CheckedPasswords::digestOf(const QString& password) const
{
    return QMessageAuthenticationCode::hash(password.toUtf8(), key, QCryptographicHash::Sha256);
}

void CheckedPasswords::forgetClosedLinks()
{
    // A sweep looks at every entry, so it waits until the schedule finds the table's size due.
    if (!sweeps.isDue(links.size()))
        return;
    links.removeIf([this](const auto& entry) { return peers.find(entry.key()) == nullptr; });
    sweeps.swept(links.size());
}

} // namespace host
