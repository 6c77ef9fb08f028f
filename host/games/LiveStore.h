#pragma once

#include "host/games/LiveGame.h"

namespace host {

/// Holds live games for as long as they run.
class LiveStore {
public:
    explicit LiveStore(Database& db) : db(db) {}

    int newId();
    void save(const LiveGame& game);
    void remove(const LiveGame& game);

    /// The game that the player is in and has not left.
    std::optional<LiveGame> of(PlayerId player);

    /// Those whose question has run out or in which a house player is about to answer.
    QList<LiveGame> due(Millis moment);

private:
    LiveGame read(const Row& row);

    Database& db;
};

} // namespace host
