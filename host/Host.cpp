/*
 * Joins the features to the game socket, the web socket and the caller's clock. Commands reach the
 * dispatcher from the game listener or from `receive`, and web requests reach the routes through
 * `respond`. Web requests and the chores of `tick` go through `attempt`, which gives each a
 * transaction of its own and turns a refusal or a standard exception into a log line.
 */
#include "host/Host.h"

#include "host/Features.h"
#include "host/core/Log.h"
#include "host/net/GameListener.h"
#include "host/net/WebListener.h"

namespace host {

// Members are built in the order declared, each from those above it. The listeners come last, so
// they are destroyed first, while the dispatcher and routes they call still exist.
struct Host::Parts {
    Parts(Options givenOptions, Clock now)
        : options(std::move(givenOptions)), ground(options, std::move(now))
    {
        // By now every member is built, so the tables are full before a port is opened.
        features.addCommands(commands);
        features.addRoutes(routes);
    }

    /// For work that no command asked for: a failure is logged and leaves nothing half done.
    bool attempt(const std::function<void()>& work)
    {
        try {
            ground.transact(work);
            return true;
        } catch (const Refusal& refusal) {
            qCWarning(hostLog) << "Work was refused with error" << static_cast<int>(refusal.code);
        } catch (const std::exception& failure) {
            qCWarning(hostLog) << "Work failed:" << failure.what();
        }
        return false;
    }

    WebResponse respond(const WebRequest& request)
    {
        WebResponse response;
        // An answer already made is dropped too if the transaction fails after it, so the client
        // is not told of work that did not last.
        if (attempt([&] { response = routes.respond(request); }))
            return response;
        return WebResponse::plain(WebResponse::failed, "The host failed");
    }

    template <class Listener>
    void listen(Listener& listener, quint16 port) const
    {
        // An empty result means that the port is open.
        if (const std::optional<QString> problem = listener.listen(options.address, port)) {
            throw std::runtime_error(
                QString("Cannot listen on %1, port %2: %3")
                    .arg(options.address.toString(), QString::number(port), *problem)
                    .toStdString());
        }
    }

    // A copy of the caller's options, since the members below keep references into it.
    const Options options;
    Ground ground;
    // `web` is built after `features`, so this function must not be called during construction.
    // Asking late also gives the real port when the options say 0.
    Features features{options, ground, [this] { return web.port(); }};
    Commands commands;
    Routes routes;
    Dispatcher dispatcher{ground, commands, options.limits, options.hashInBackground};
    GameListener game{dispatcher, options.frameGap, options.limits};
    WebListener web{options.limits, [this](const WebRequest& request) { return respond(request); }};
};

Host::Host(const Options& options, std::function<QDateTime()> now)
    : parts(std::make_unique<Parts>(options, std::move(now)))
{
}

// Defined here because `unique_ptr` can delete `Parts` only where the type is complete.
Host::~Host() = default;

void Host::listen()
{
    parts->listen(parts->game, parts->options.gamePort);
    parts->listen(parts->web, parts->options.httpPort);
}

quint16 Host::gamePort() const
{
    return parts->game.port();
}

quint16 Host::httpPort() const
{
    return parts->web.port();
}

void Host::tick()
{
    // Each chore is attempted alone, so one that fails does not hold back those after it.
    for (const auto& chore : parts->features.chores())
        parts->attempt(chore);
    parts->dispatcher.resumeHeld();
}

bool Host::isIdle() const
{
    return parts->dispatcher.isIdle() && parts->game.isIdle();
}

ConnectionId Host::connect(Connection& connection)
{
    return parts->dispatcher.connect(connection);
}

void Host::receive(ConnectionId id, const QString& commandText)
{
    parts->dispatcher.receive(id, commandText);
}

void Host::disconnect(ConnectionId id)
{
    parts->dispatcher.disconnect(id);
}

WebResponse Host::respond(const WebRequest& request)
{
    return parts->respond(request);
}

} // namespace host
