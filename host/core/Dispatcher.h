#pragma once

#include "host/core/Commands.h"
#include "host/core/Ground.h"
#include "host/core/Sessions.h"

#include <QThreadPool>

#include <deque>

namespace host {

/// The longest command text, in characters.
inline constexpr qsizetype longestCommand = 8192;

/// Carries out each connection's commands in order, every one in a transaction of its own.
class Dispatcher {
public:
    Dispatcher(Ground& ground, const Commands& commands, bool slowWorkInBackground);

    ConnectionId connect(Connection& connection);
    void receive(ConnectionId id, const QString& text);
    void disconnect(ConnectionId id);

    bool isIdle() const;

private:
    struct Inbox {
        std::deque<QString> commands;
        bool waitsForSlowWork = false;
    };

    void drain(ConnectionId id);
    void dispatch(Request& request, const QString& text);
    void perform(Request request, const Handler& handler);
    void park(Request request);
    void startSlowWork(Request request);
    void resume(const Request& request, const Handler& rest);
    void sendAtOnce(ConnectionId id, const QString& frame);

    Ground& ground;
    const Commands& commands;
    Sessions sessions;
    bool slowWorkInBackground;
    std::map<ConnectionId, Inbox> inboxes;

    // In this order: the pool waits for its threads before the receiver of their results goes.
    QObject mainThread;
    QThreadPool workers;
};

} // namespace host
