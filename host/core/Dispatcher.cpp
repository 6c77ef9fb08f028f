#include "host/core/Dispatcher.h"

#include "host/core/Log.h"
#include "protocol/CommandFrame.h"

namespace host {
namespace {

constexpr size_t inboxLimit = 64;

/// Each holds 64 MiB while it hashes a password.
constexpr int workerCount = 2;

Handler outcomeOf(const std::function<Handler()>& slowWork)
{
    try {
        return slowWork();
    } catch (...) {
        return [failure = std::current_exception()](Request&) { std::rethrow_exception(failure); };
    }
}

} // namespace

Dispatcher::Dispatcher(Ground& ground, const Commands& commands, bool slowWorkInBackground)
    : ground(ground), commands(commands), sessions(ground.db),
      slowWorkInBackground(slowWorkInBackground)
{
    workers.setMaxThreadCount(workerCount);
}

ConnectionId Dispatcher::connect(Connection& connection)
{
    const ConnectionId id = ground.peers.add(connection);
    inboxes.emplace(id, Inbox{});
    return id;
}

void Dispatcher::receive(ConnectionId id, const QString& text)
{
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

bool Dispatcher::isIdle() const
{
    return std::ranges::none_of(inboxes,
                                [](const auto& entry) { return entry.second.waitsForSlowWork; });
}

void Dispatcher::drain(ConnectionId id)
{
    Inbox& inbox = inboxes.at(id);
    while (!inbox.waitsForSlowWork && !inbox.commands.empty()) {
        const QString text = std::move(inbox.commands.front());
        inbox.commands.pop_front();
        perform({ground.peers, id}, [&](Request& request) { dispatch(request, text); });
    }
}

void Dispatcher::dispatch(Request& request, const QString& text)
{
    require(text.size() <= longestCommand, ErrorCode::unknownCommandError);
    const CommandFrame frame = CommandFrame::parse(text);
    const Commands::Command command = commands.find(frame.word());
    request.fields = frame.fields().from(1);
    if (command.access == Access::signedIn) {
        request.player = sessions.holder(request.fields.text(0), request.fields.text(1));
        request.fields = request.fields.from(2);
        ground.peers.identify(request.connection, request.player);
    }
    command.handler(request);
}

void Dispatcher::perform(Request request, const Handler& handler)
{
    try {
        ground.transact([&] { handler(request); });
    } catch (const Refusal& refusal) {
        return sendAtOnce(request.connection, error(refusal.code, refusal.fields));
    } catch (const std::exception& failure) {
        qCWarning(hostLog) << "A command failed:" << failure.what();
        return sendAtOnce(request.connection, error(ErrorCode::serverOverloadError));
    }
    if (request.park)
        return park(std::move(request));
    if (request.slowWork)
        startSlowWork(std::move(request));
}

void Dispatcher::park(Request request)
{
    const std::function<void(Resumption)> parking = std::exchange(request.park, {});
    inboxes.at(request.connection).waitsForSlowWork = true;
    parking([this, request](const Handler& rest) { resume(request, rest); });
}

void Dispatcher::startSlowWork(Request request)
{
    const std::function<Handler()> work = std::exchange(request.slowWork, {});
    if (!slowWorkInBackground)
        return perform(request, outcomeOf(work));
    inboxes.at(request.connection).waitsForSlowWork = true;
    workers.start([this, request, work] {
        QMetaObject::invokeMethod(
            &mainThread, [this, request, rest = outcomeOf(work)] { resume(request, rest); },
            Qt::QueuedConnection);
    });
}

void Dispatcher::resume(const Request& request, const Handler& rest)
{
    if (!inboxes.contains(request.connection))
        return;
    inboxes.at(request.connection).waitsForSlowWork = false;
    perform(request, rest);
    drain(request.connection);
}

void Dispatcher::sendAtOnce(ConnectionId id, const QString& frame)
{
    ground.peers.send(id, frame);
    ground.peers.deliver();
}

} // namespace host
