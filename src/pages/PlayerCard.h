#pragma once

class Account;
class BlackList;
class Chat;
class Duel;
class Friends;
class Players;
class Session;
class Shell;
struct UserCardRecord;

/// Window 1 with all about one player, and the features that its buttons lead to.
struct PlayerCard {
    void show(const UserCardRecord& player) const;

    Shell& shell;
    const Session& session;
    Account& account;
    const Players& players;
    Friends& friends;
    Chat& chat;
    BlackList& blackList;
    Duel& duel;
};
