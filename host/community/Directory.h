#pragma once

#include "host/games/Scoring.h"

namespace host {

/// Finding other players: their cards, the search and the list of those online.
class Directory {
public:
    Directory(Ground& ground, Society& society) : ground(ground), society(society) {}

    void addCommands(Commands& commands);

    /// The fields with which both a search result and a row of a rating begin.
    Values summary(const Player& player, int score);

private:
    void showCard(Request& request);
    void search(Request& request);
    void listOnline(Request& request);

    int presence(const Player& player);

    Ground& ground;
    Society& society;
};

} // namespace host
