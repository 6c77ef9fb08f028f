#pragma once

#include "host/core/Commands.h"
#include "host/core/Ground.h"

namespace host {

enum class EventType { news = 1, win = 2, loss = 3, invitation = 4, reward = 5 };

/// What one player may do that is news to another; `none` for the rest.
enum class Deed { none = 0, befriended = 1, commented = 2 };

/// What has happened to each player lately.
class Events {
public:
    explicit Events(Ground& ground) : ground(ground) {}

    void addCommands(Commands& commands);

    /// Takes plain text.
    void add(PlayerId player, EventType type, const QString& text, int rewardId = 0);

    /// News of another's deed, which replaces the news of the same deed by the same player: doing
    /// it again and again (adding a friend after removing them, commenting on question after
    /// question) keeps one line, and cannot push the player's own news out.
    void addDeed(PlayerId player, PlayerId doer, Deed deed, const QString& text);

    int countAfter(PlayerId player, Millis moment);

private:
    void list(Request& request);

    void insert(PlayerId player, EventType type, const QString& text, int rewardId,
                Deed deed = Deed::none, PlayerId doer = 0);

    Ground& ground;
};

} // namespace host
