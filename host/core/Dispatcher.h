#pragma once

#include "host/core/CommandRates.h"
#include "host/core/Commands.h"
#include "host/core/Ground.h"
#include "host/core/Sessions.h"

#include <QThreadPool>
#include <QTimer>

#include <deque>
#include <map>

namespace host {

/// The longest command text, in characters.
inline constexpr qsizetype longestCommand = 8192;

/// Carries out each connection's commands in order, every one in a transaction of its own. A
/// command waits while its sender goes faster than its rate; the connection learns by `resume`
/// when it may hand in more.
class Dispatcher {
public:
    Dispatcher(Ground& ground, const Commands& commands, const Limits& limits,
               bool slowWorkInBackground);

    /// Waits for the slow work under way, and starts none that is still waiting.
    ~Dispatcher();

    ConnectionId connect(Connection& connection);
    void receive(ConnectionId id, const QString& text);

    /// Drops the connection's commands, and its slow work unless that has begun.
    void disconnect(ConnectionId id);

    /// Whether the connection has no command that waits, so that it may hand in the next.
    bool isReady(ConnectionId id) const;

    /// Carries out the commands whose turn has come. The dispatcher also does so by itself on a
    /// timer; this is for a clock that is moved by hand.
    void resumeHeld();

    bool isIdle() const;

private:
    struct Inbox {
        Connection* connection;
        std::deque<QString> commands;
        bool waitsForSlowWork = false;
        bool waitsForRate = false;

        /// Whose rate the first command counts against, found once however often it waits.
        std::optional<PlayerId> firstSender;
    };

    void carryOn(ConnectionId id);
    void drain(ConnectionId id);
    bool takeTurn(ConnectionId id, Inbox& inbox);
    PlayerId senderOf(ConnectionId id, const QString& text);
    PlayerId keyHolder(const QString& text);
    void retryIn(Millis wait);
    void hangUp(ConnectionId id);
    void dispatch(Request& request, const QString& text);
    void perform(Request request, const Handler& handler);
    bool carryOut(Request& request, const Handler& handler);
    void startSlowWork(Request request);
    void doSlowWorkInPlace(Request request);
    void startWaitingWork();
    void beginWork(Request request, const std::function<Handler()>& work);
    void finishWork(const Request& request, const Handler& rest);
    void resume(const Request& request, const Handler& rest);
    void sendAtOnce(ConnectionId id, const QString& frame);

    Ground& ground;
    const Commands& commands;
    Sessions sessions;
    bool slowWorkInBackground;
    CommandRates rates;
    std::map<ConnectionId, Inbox> inboxes;

    /// Slow work waits here rather than in the pool, so that it is judged as it begins: by
    /// priority, the earlier first among equals.
    std::multimap<int, Request, std::greater<>> waitingWork;
    int workUnderway = 0;
    bool startingWork = false;

    // In this order: the pool waits for its threads before the receiver of their results goes.
    QObject mainThread;
    QTimer retry;
    QThreadPool workers;
};

} // namespace host
