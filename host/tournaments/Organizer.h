#pragma once

#include "host/games/Referee.h"
#include "host/tournaments/TournamentStore.h"

namespace host {

/// Holds the big tournaments. One of each series is always recruiting; it starts a few seconds
/// after the first person joins, with house players in the free places.
class Organizer {
public:
    Organizer(Ground& ground, const Bank& bank, Society& society, Referee& referee);

    void addCommands(Commands& commands);
    void tick();

private:
    void enter(Request& request);

    bool isStillIn(PlayerId player, const Tournament& tournament);
    void begin(Tournament& tournament);
    void startReadyMatches(Tournament& tournament);

    Ground& ground;
    const Bank& bank;
    Society& society;
    Referee& referee;
    TournamentStore store;
};

} // namespace host
