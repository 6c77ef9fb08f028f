#pragma once

#include "host/players/Players.h"

namespace host {

/// Who stands where. Of two players with equal points, the older account is ahead.
class Standings {
public:
    Standings(Database& db, Players& players) : db(db), players(players) {}

    QList<PlayerId> overall();
    QList<PlayerId> ofMonth();
    QList<PlayerId> ofUniversity(int universityId);

    int place(const Player& player);
    int placeInUniversity(const Player& player);

    /// The logins of the three best players and of the player of the month, who may be nobody yet.
    QStringList crownHolders();

private:
    Database& db;
    Players& players;
};

} // namespace host
