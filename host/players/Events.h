#pragma once

#include "host/core/Commands.h"
#include "host/core/Ground.h"

namespace host {

enum class EventType { news = 1, win = 2, loss = 3, invitation = 4, reward = 5 };

/// What has happened to each player lately.
class Events {
public:
    explicit Events(Ground& ground) : ground(ground) {}

    void addCommands(Commands& commands);

    /// Takes plain text.
    void add(PlayerId player, EventType type, const QString& text, int rewardId = 0);
    int countAfter(PlayerId player, Millis moment);

private:
    void list(Request& request);

    Ground& ground;
};

} // namespace host
