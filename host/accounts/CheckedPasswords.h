#pragma once

#include "host/core/Peers.h"
#include "host/core/SweepSchedule.h"

#include <QHash>

namespace host {

/// The password last found right on each link. An app whose sign-in waits for its check sends it
/// again on each tick of its poll, and each copy waits on the link behind the one before: after a
/// restart of the host, a campus of apps would have every password hashed several times over, and
/// their polls would wait behind it. A copy of a sign-in that its link has just passed is let in
/// without hashing its password again.
class CheckedPasswords {
public:
    explicit CheckedPasswords(const Peers& peers);

    /// `hash` is the password's hash that is stored for the player.
    void remember(ConnectionId link, PlayerId player, const QString& password, const QString& hash);

    /// Whether the password was found right on this link, which still shows the player, and the
    /// player's stored hash is still the one that it was found right against.
    bool vouchFor(ConnectionId link, PlayerId player, const QString& password,
                  const QString& hash) const;

private:
    struct Checked {
        PlayerId player;
        QByteArray digest;
        QString hash;
    };

    /// Keyed with a secret of this run, so that what is held here gives no password away.
    QByteArray digestOf(const QString& password) const;
    void forgetClosedLinks();

    const Peers& peers;
    QByteArray key;
    QHash<ConnectionId, Checked> links;
    SweepSchedule sweeps;
};

} // namespace host
