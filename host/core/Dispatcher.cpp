/*
 * Queues the command texts of each connection in an inbox and carries them out in order, each in
 * its own transaction. A text goes from receive to drain, which asks the rate limits for a turn,
 * and on to dispatch, which finds the handler and the player. A handler may leave slow work in its
 * request; its outcome is a further handler, performed like a command. Until then the connection's
 * inbox stands still. Pool threads run just the slow work and post its outcome back to the thread
 * of mainThread, so the members need no lock.
 */
#include "host/core/Dispatcher.h"

#include "host/core/Holder.h"
#include "host/core/Log.h"
#include "protocol/CommandFrame.h"

#include <QScopeGuard>

namespace host {
namespace {

// Commands that may wait on one connection: with 64 in its inbox, the 65th is dropped and answered
// with serverOverloadError.
constexpr size_t inboxLimit = 64;

/// Each holds 64 MiB while it hashes a password.
constexpr int workerCount = 2;

// No exception may leave a pool thread, so a failure is kept and thrown again by the returned
// handler. That runs inside carryOut, which answers it like a failure of the command itself.
Handler outcomeOf(const std::function<Handler()>& slowWork)
{
    try {
        return slowWork();
    } catch (...) {
        return [failure = std::current_exception()](Request&) { std::rethrow_exception(failure); };
    }
}

} // namespace

Dispatcher::Dispatcher(Ground& ground, const Commands& commands, const Limits& limits,
                       bool slowWorkInBackground)
    : ground(ground), commands(commands), sessions(ground.db),
      slowWorkInBackground(slowWorkInBackground), rates(limits)
{
    workers.setMaxThreadCount(workerCount);
    retry.setSingleShot(true);
    retry.callOnTimeout([this] { resumeHeld(); });
}

Dispatcher::~Dispatcher() = default;

ConnectionId Dispatcher::connect(Connection& connection)
{
    const ConnectionId id = ground.peers.add(connection);
    inboxes.emplace(id, Inbox{&connection});
    return id;
}

void Dispatcher::receive(ConnectionId id, const QString& text)
{
    // Texts may still arrive for a connection that was hung up on; they are ignored.
    if (!inboxes.contains(id))
        return;
    if (inboxes.at(id).commands.size() >= inboxLimit)
        return sendAtOnce(id, error(ErrorCode::serverOverloadError));
    inboxes.at(id).commands.push_back(text);
    drain(id);
}

void Dispatcher::disconnect(ConnectionId id)
{
    inboxes.erase(id);
    ground.peers.remove(id);
}

bool Dispatcher::isReady(ConnectionId id) const
{
    // A command held for its rate stays in the inbox, so the test for an empty inbox covers that
    // wait too.
    const auto found = inboxes.find(id);
    return found != inboxes.end() && found->second.commands.empty()
           && !found->second.waitsForSlowWork;
}

void Dispatcher::resumeHeld()
{
    // The ids are collected first, since carryOn may hang up on a connection and erase its inbox,
    // which would break a walk over the map.
    std::vector<ConnectionId> held;
    for (const auto& [id, inbox] : inboxes) {
        if (inbox.waitsForRate)
            held.push_back(id);
    }
    for (const ConnectionId id : held)
        carryOn(id);
}

bool Dispatcher::isIdle() const
{
    // Work still in waitingWork shows through waitsForSlowWork of its inbox; work of a closed
    // connection counts only once it is under way.
    return workUnderway == 0 && std::ranges::none_of(inboxes, [](const auto& entry) {
               return entry.second.waitsForSlowWork || entry.second.waitsForRate;
           });
}

/// For a connection that has waited: it hands in more once nothing of its own waits.
void Dispatcher::carryOn(ConnectionId id)
{
    drain(id);
    // isReady is also false for a connection that drain has hung up on, so at() finds the inbox
    // here.
    if (isReady(id))
        inboxes.at(id).connection->resume();
}

void Dispatcher::drain(ConnectionId id)
{
    // A turn may hang up on the connection.
    while (inboxes.contains(id)) {
        Inbox& inbox = inboxes.at(id);
        // takeTurn comes last: a turn is asked for only when the command could run now, and it may
        // hang up, after which `inbox` refers to nothing and must not be touched.
        if (inbox.waitsForSlowWork || inbox.commands.empty() || !takeTurn(id, inbox))
            return;
        // The text is moved out and popped before it is performed, so it outlives the inbox, and
        // the next command has its sender found afresh.
        const QString text = std::move(inbox.commands.front());
        inbox.commands.pop_front();
        inbox.firstSender.reset();
        perform({ground.peers, id}, [&](Request& request) { dispatch(request, text); });
    }
}

bool Dispatcher::takeTurn(ConnectionId id, Inbox& inbox)
{
    if (!inbox.firstSender)
        inbox.firstSender = senderOf(id, inbox.commands.front());
    // The last argument tells a command that is held already from one that asks for the first
    // time.
    const CommandRates::Verdict verdict =
        rates.admit({*inbox.firstSender, holderOf(inbox.connection->peerAddress())}, ground.now(),
                    inbox.waitsForRate);
    switch (verdict.turn) {
    case CommandRates::Turn::now:
        inbox.waitsForRate = false;
        return true;
    case CommandRates::Turn::later:
        inbox.waitsForRate = true;
        retryIn(verdict.wait);
        return false;
    case CommandRates::Turn::never:
        hangUp(id);
        return false;
    }
    return false;
}

/// The holder of the key that the command shows, else the player of the connection: so that a
/// player who sends each command on a new connection is held to its rate as well.
PlayerId Dispatcher::senderOf(ConnectionId id, const QString& text)
{
    const PlayerId holder = keyHolder(text);
    return holder != 0 ? holder : ground.peers.playerOf(id);
}

/// 0 for a command that is not signed, or signed with a bad key.
PlayerId Dispatcher::keyHolder(const QString& text)
{
    try {
        require(text.size() <= longestCommand, ErrorCode::unknownCommandError);
        const CommandFrame frame = CommandFrame::parse(text);
        if (commands.find(frame.word()).access != Access::signedIn)
            return 0;
        const Fields fields = frame.fields().from(1);
        return sessions.holder(fields.text(0), fields.text(1));
    } catch (const Refusal&) {
        // The sender gets no answer here: dispatch meets the same refusal when the command's turn
        // comes, and carryOut answers it then.
        return 0;
    }
}

void Dispatcher::retryIn(Millis wait)
{
    // Keeps the earliest wake-up: with 300 ms left, a wait of 100 ms restarts the timer and one of
    // 500 ms does not. The longer wait is not lost, since resumeHeld asks again for every held
    // command and so arms the timer anew.
    if (!retry.isActive() || retry.remainingTimeAsDuration() > wait)
        retry.start(wait);
}

void Dispatcher::hangUp(ConnectionId id)
{
    // Read out before disconnect erases the inbox that holds it. With the inbox gone, a command
    // that arrives while the connection closes is ignored.
    Connection* connection = inboxes.at(id).connection;
    qCInfo(hostLog) << "Hung up on a flood of commands from" << connection->peerAddress();
    disconnect(id);
    connection->close();
}

void Dispatcher::dispatch(Request& request, const QString& text)
{
    // Checked before parsing, so that an overlong text costs no more than this comparison.
    require(text.size() <= longestCommand, ErrorCode::unknownCommandError);
    const CommandFrame frame = CommandFrame::parse(text);
    const Commands::Command command = commands.find(frame.word());
    request.fields = frame.fields().from(1);
    if (command.access == Access::signedIn) {
        request.player = sessions.holder(request.fields.text(0), request.fields.text(1));
        // The handler sees only what follows the two fields by which the session was found.
        request.fields = request.fields.from(2);
        ground.peers.identify(request.connection, request.player);
    }
    command.handler(request);
}

void Dispatcher::perform(Request request, const Handler& handler)
{
    // Slow work starts after the handler's transaction has ended, so it never holds one open, and
    // not at all if the handler was refused.
    if (carryOut(request, handler) && request.slowWork)
        startSlowWork(std::move(request));
}

/// Whether the handler went through; a refusal or a failure is answered.
bool Dispatcher::carryOut(Request& request, const Handler& handler)
{
    try {
        ground.transact([&] { handler(request); });
        return true;
    } catch (const Refusal& refusal) {
        // The failed transaction has discarded its own frames by now, so the error is the only
        // thing that goes out.
        sendAtOnce(request.connection, error(refusal.code, refusal.fields));
    } catch (const std::exception& failure) {
        qCWarning(hostLog) << "A command failed:" << failure.what();
        sendAtOnce(request.connection, error(ErrorCode::serverOverloadError));
    }
    return false;
}

void Dispatcher::startSlowWork(Request request)
{
    if (!slowWorkInBackground)
        return doSlowWorkInPlace(std::move(request));
    // Stops drain from taking the connection's next command before this one is finished, which
    // keeps the commands in order.
    inboxes.at(request.connection).waitsForSlowWork = true;
    waitingWork.emplace(request.slowWorkPriority, std::move(request));
    startWaitingWork();
}

void Dispatcher::doSlowWorkInPlace(Request request)
{
    // Emptied out of the request, since perform would otherwise find the same work there after
    // `rest` and start it again.
    const std::function<Handler()> work = std::exchange(request.slowWork, {});
    if (request.beginSlowWork && !carryOut(request, request.beginSlowWork))
        return;
    const Handler rest = outcomeOf(work);
    if (request.endSlowWork)
        request.endSlowWork();
    perform(request, rest);
}

/// Starts no more work than there are threads, so that none waits in the pool unjudged. What a
/// refused beginning sets off comes back here, and is started by the loop under way.
void Dispatcher::startWaitingWork()
{
    if (startingWork)
        return;
    startingWork = true;
    const auto done = qScopeGuard([this] { startingWork = false; });
    while (workUnderway < workerCount && !waitingWork.empty()) {
        Request request = std::move(waitingWork.extract(waitingWork.begin()).mapped());
        const std::function<Handler()> work = std::exchange(request.slowWork, {});
        // Work whose connection has closed while it waited is dropped.
        if (inboxes.contains(request.connection))
            beginWork(std::move(request), work);
    }
}

void Dispatcher::beginWork(Request request, const std::function<Handler()>& work)
{
    // Runs in its own transaction just before the work begins, so it judges by the state of that
    // moment and not of when the work was queued.
    if (request.beginSlowWork && !carryOut(request, request.beginSlowWork)) {
        // Nothing has been counted or started yet, so the connection simply goes on with its next
        // command.
        inboxes.at(request.connection).waitsForSlowWork = false;
        return carryOn(request.connection);
    }
    ++workUnderway;
    // outcomeOf runs on the pool thread, as it is a capture of the inner lambda; only finishWork
    // runs on the thread of mainThread. The request is captured by copy because it must outlive
    // this call.
    workers.start([this, request, work] {
        QMetaObject::invokeMethod(
            &mainThread, [this, request, rest = outcomeOf(work)] { finishWork(request, rest); },
            Qt::QueuedConnection);
    });
}

void Dispatcher::finishWork(const Request& request, const Handler& rest)
{
    --workUnderway;
    // Called even if the connection has closed meanwhile, so that whatever beginSlowWork began is
    // ended in either case.
    if (request.endSlowWork)
        request.endSlowWork();
    resume(request, rest);
    startWaitingWork();
}

void Dispatcher::resume(const Request& request, const Handler& rest)
{
    if (!inboxes.contains(request.connection))
        return;
    // Cleared before `rest` runs, since `rest` may leave slow work of its own and set it again;
    // carryOn then stops at once.
    inboxes.at(request.connection).waitsForSlowWork = false;
    perform(request, rest);
    carryOn(request.connection);
}

// For frames sent outside a transaction, where no commit follows to deliver them.
void Dispatcher::sendAtOnce(ConnectionId id, const QString& frame)
{
    ground.peers.send(id, frame);
    ground.peers.deliver();
}

} // namespace host
