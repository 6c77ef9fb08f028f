/*
 * Turns stored tournaments, running searches and player profiles into the replies of the
 * tournament commands. The commands are bound to this object, so it has to live as long as they
 * can be called.
 */
#pragma once

#include "host/games/LiveGames.h"
#include "host/games/Searches.h"
#include "host/tournaments/TournamentStore.h"

namespace host {

/// The list of tournaments and their brackets.
class TournamentViews {
public:
    TournamentViews(Ground& ground, Players& players, Searches& searches, LiveGames& liveGames)
        : ground(ground), players(players), searches(searches), liveGames(liveGames),
          store(ground.db)
    {
    }

    void addCommands(Commands& commands);

private:
    // Defined in the source file, so its fields can change without touching this header.
    struct Entry;

    void list(Request& request);
    void showBracket(Request& request);

    Entry onlineEntry();
    Entry bigEntry(const Tournament& tournament, PlayerId viewer) const;
    QString nameOf(const Tournament& tournament) const;
    Value roundRecord(const Tournament::Round& round);
    Value placeRecord(const Tournament::Place& place);

    Ground& ground;
    Players& players;
    Searches& searches;
    LiveGames& liveGames;
    // Owned here, unlike the references above.
    TournamentStore store;
};

} // namespace host
