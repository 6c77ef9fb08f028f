#pragma once

#include "host/Host.h"
#include "kit/Phone.h"

#include <list>

/// The local host and phones that reach it over real sockets, all on one hand-advanced time.
class LocalGame {
public:
    explicit LocalGame(QString language = "en");

    /// A started app that nobody has signed in to.
    Phone& addPhone();
    /// A phone on the main page of a new account with an avatar. Its password is "secret12".
    Phone& addPlayer(const QString& login);
    /// Starts the phone's app again and waits for its start-up to end.
    void restart(Phone& phone);
    void remove(Phone& phone);

    /// The host keeps its data and its ports.
    void stopHost() { server.reset(); }
    void startHost();

    void advance(Millis duration);
    /// Long enough for a command, its answer and the page switch.
    void settle() { advance(600ms); }
    /// Advances until `isDone`; throws when `limit` passes first.
    void advanceUntil(const std::function<bool()>& isDone, Millis limit = 60s);

private:
    void deliver();

    QTemporaryDir dataFolder;
    host::Options options;
    QDateTime now{QDate(2026, 3, 9), QTime(18, 5), Qt::UTC};
    std::optional<host::Host> server;
    std::list<Phone> phones;
};
