#pragma once

#include "protocol/records/AccountRecords.h"

/// The signed-in player, as the server last described them.
struct Profile {
    /// Chat and the question base open at this score.
    static constexpr double pointsToWrite = 3000;

    bool hasAvatar() const { return toNumber(ava) != 0; }
    bool mayWrite() const { return points >= pointsToWrite; }

    QString ava;
    QString univer;
    QString nm;
    QString nm2;
    QString town;
    bool allowPush = false;
    double points = 0;
    int rank = 0;
    int rankUni = 0;
    std::optional<Profession> profession;
    QString currentGames;
    QString oldGames;
    QString gold;
    QString gmWin = "...";
    QString gmLose = "...";
    RewardsList rewards;
    QStringList rankStat; ///< The holders of the four crowns.
};
