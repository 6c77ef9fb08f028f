#pragma once

#include "host/bank/Question.h"
#include "host/players/Players.h"

namespace host {

/// The players whom the host plays itself. They have no credentials, so nobody signs in as one.
class HousePlayers {
public:
    HousePlayers(Ground& ground, Players& players);

    /// Whether the login would pass for a house player's, in any look-alike letters.
    static bool isReserved(const QString& login);

    QList<PlayerId> all();

    /// The people, followed by as many different house players as fill the seats.
    QList<PlayerId> fill(QList<PlayerId> people, int seats);

    int chooseAnswer(const Question& question);

private:
    void create(int index);

    Ground& ground;
    Players& players;
};

} // namespace host
