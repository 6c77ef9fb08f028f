#pragma once

#include "host/core/Sessions.h"
#include "host/games/DuelViews.h"
#include "host/games/Searches.h"

namespace host {

/// Keeps an app up to date: the reply that signs it in, the poll, and its coming and going.
class Status {
public:
    Status(Ground& ground, Society& society, DuelViews& duels, Searches& searches)
        : ground(ground), society(society), duels(duels), searches(searches), sessions(ground.db)
    {
    }

    void addCommands(Commands& commands);

    /// Opens a session on the request's connection. A `password` replaces the one the app stores.
    void signIn(Request& request, PlayerId id, ReplyCode code, const QString& password = {});

private:
    void configure(Request& request);
    void update(Request& request);
    void goOffline(Request& request);
    void goOnline(Request& request);
    void setPushToken(Request& request);

    Value profession(PlayerId player);
    Value crownHolders();

    Ground& ground;
    Society& society;
    DuelViews& duels;
    Searches& searches;
    Sessions sessions;
};

} // namespace host
