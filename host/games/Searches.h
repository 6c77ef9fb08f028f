#pragma once

#include "host/core/Ground.h"

namespace host {

enum class SearchMode {
    random,
    fast,
    ranked,
    league,
    accreditation,
    fourSeatDuel,
    fourPlayers,
    onlineTournament,
};

/// Who is waiting for which kind of game. Only players of one pool are put together.
class Searches {
public:
    struct Group {
        SearchMode mode;
        int pool;
        int size;

        /// When the first of them began to wait.
        Millis since;
    };

    explicit Searches(Ground& ground) : ground(ground) {}

    void start(PlayerId player, SearchMode mode, int pool);
    void stop(PlayerId player, SearchMode mode);

    /// Ends the player's searches and tells their apps so.
    void stopAll(PlayerId player);

    /// The same without a word, for the game-start reply, which ends them in the app by itself.
    void dropAll(PlayerId player);

    int waitingFor(SearchMode mode);
    QList<PlayerId> searchers();
    QList<Group> groups();

    /// Those who have waited longest come first.
    QList<PlayerId> membersOf(const Group& group);

private:
    Ground& ground;
};

} // namespace host
