#pragma once

#include "host/players/Society.h"

namespace host {

/// Each player's own list of friends; adding somebody needs no consent and changes only that list.
class Friends {
public:
    Friends(Ground& ground, Society& society) : ground(ground), society(society) {}

    void addCommands(Commands& commands);

private:
    void list(Request& request);
    void add(Request& request);
    void remove(Request& request);

    QStringList friendsOf(PlayerId player);

    Ground& ground;
    Society& society;
};

} // namespace host
