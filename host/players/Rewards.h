#pragma once

#include "host/players/Events.h"

namespace host {

/// Its id names its picture. Ids 1 to 8 are those of the categories of the doctor's way.
struct Reward {
    int id = 0;
    QString description;
};

class Rewards {
public:
    Rewards(Ground& ground, Events& events) : ground(ground), events(events) {}

    void grant(PlayerId player, const Reward& reward);

    /// The player's rewards, in the spelling that may stand inside any other record.
    Value listOf(PlayerId player);

private:
    Ground& ground;
    Events& events;
};

} // namespace host
