#pragma once

#include "host/core/Ground.h"

namespace host {

struct Player {
    PlayerId id = 0;
    QString login;
    bool isHouse = false;
    QString firstName;
    QString lastName;
    int universityId = 0;
    QString university;
    QString town;
    int avatar = 0;
    bool allowsPush = true;
    int points = 0;
    int monthPoints = 0;
    int coins = 0;
    int wins = 0;
    int losses = 0;
};

struct Gain {
    int points = 0;
    int coins = 0;
};

/// People and house players alike: their profiles and their purses.
class Players {
public:
    explicit Players(Ground& ground) : ground(ground) {}

    PlayerId create(const QString& login);
    Player get(PlayerId id);
    QString loginOf(PlayerId id) { return get(id).login; }

    /// In any letter case; 0 when there is no such player.
    PlayerId find(const QString& login);

    /// One whose login a reader could take for this one; 0 when there is none.
    PlayerId findLookAlike(const QString& login);

    /// Refuses a login that nobody has.
    Player named(const QString& login);

    /// House players always are.
    bool isOnline(const Player& player) const;

    void pay(PlayerId id, Gain gain);

    /// Refuses a price that the player cannot pay.
    void charge(PlayerId id, int coins);

    /// The key under which this month's points are kept.
    QString month() const { return inUtc(ground.now()).toString("yyyy-MM"); }

private:
    Ground& ground;
};

} // namespace host
