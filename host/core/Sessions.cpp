/*
 * Stores only the fingerprint of each session key, so the plain key leaves this class just once,
 * from open, and holder hashes what it is given before looking it up.
 */
#include "host/core/Sessions.h"

#include "host/core/Reply.h"
#include "host/core/Secrets.h"

namespace host {

constexpr int keysPerPlayer = 5;

QString Sessions::open(PlayerId player)
{
    QString key = randomToken();
    db.run("INSERT INTO sessions (player, fingerprint) VALUES (?, ?)", player, fingerprint(key));
    // Newest first, the offset skips five rows and LIMIT -1 takes all the rest, so a sixth key
    // deletes the oldest.
    db.run("DELETE FROM sessions WHERE id IN "
           "(SELECT id FROM sessions WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
           player, keysPerPlayer);
    return key;
}

void Sessions::closeAll(PlayerId player)
{
    db.run("DELETE FROM sessions WHERE player = ?", player);
}

PlayerId Sessions::holder(const QString& login, const QString& key)
{
    const PlayerId player =
        db.integer("SELECT player FROM sessions JOIN players ON players.id = player "
                   "WHERE fingerprint = ? AND folded = ?",
                   fingerprint(key), login.toCaseFolded());
    require(player != 0, ErrorCode::sessionLostError);
    return player;
}

} // namespace host
