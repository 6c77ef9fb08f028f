#pragma once

#include "host/games/Referee.h"

namespace host {

/// Invitations to a duel. House players accept theirs after a moment.
class Invitations {
public:
    Invitations(Ground& ground, const Bank& bank, Society& society, Referee& referee)
        : ground(ground), bank(bank), society(society), referee(referee)
    {
    }

    void addCommands(Commands& commands);
    void tick();

private:
    void invite(Request& request);
    void list(Request& request);
    void accept(Request& request);
    void decline(Request& request);

    /// Removes the invitation and returns its subject; refuses one that was not made.
    Subject take(PlayerId invitee, PlayerId inviter);

    int invitationsToHouse(PlayerId inviter);

    Ground& ground;
    const Bank& bank;
    Society& society;
    Referee& referee;
};

} // namespace host
