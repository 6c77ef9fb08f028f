#pragma once

#include "link/ReplyDispatcher.h"

class Connection;
class Counters;
class MainPage;
struct Profile;
struct UpdateRecord;

/// The answer to the status poll: it refreshes the profile and the main page.
class UpdateReply {
public:
    UpdateReply(ReplyDispatcher& dispatcher, Profile& profile, Connection& connection,
                Counters& counters, MainPage& mainPage);

    /// The profile is up to date; other pages take their part of the record from here.
    Signal<const UpdateRecord&> applied;

private:
    void handle(const UpdateRecord& record);
    void takeProfile(const UpdateRecord& record);
    void takeGames(const UpdateRecord& record);

    Profile& profile;
    Connection& connection;
    Counters& counters;
    MainPage& mainPage;
};
