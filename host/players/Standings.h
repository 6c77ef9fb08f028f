#pragma once

#include "host/players/Players.h"

namespace host {

/// Who stands where. Of two players with equal points, the older account is ahead.
class Standings {
public:
    Standings(Database& db, Players& players) : db(db), players(players) {}

    /// The players from place `first + 1` on, at most `count` of them: no more is read.
    QList<PlayerId> overall(qsizetype first, qsizetype count);
    QList<PlayerId> ofMonth(qsizetype first, qsizetype count);
    QList<PlayerId> ofUniversity(int universityId, qsizetype first, qsizetype count);
    int membersOf(int universityId);

    /// Places count from 1.
    int place(const Player& player);
    int placeInMonth(const Player& player);
    /// 0 for a player who names no university.
    int placeInUniversity(const Player& player);

    /// The logins of the three best players and of the player of the month, who may be nobody yet.
    QStringList crownHolders();

private:
    Database& db;
    Players& players;
};

} // namespace host
