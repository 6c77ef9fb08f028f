/*
 * Runs a host and several phones in one process, joined by real sockets but sharing a simulated
 * time. Each step first lets the network come to rest and only then moves the host and the phones
 * on, so that results do not depend on how fast the machine is.
 */
#include "kit/LocalGame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

constexpr Millis step = 50ms;

void awaitInRealTime(const std::function<bool()>& isDone)
{
    const QDeadlineTimer deadline(30s);
    while (!isDone()) {
        if (deadline.hasExpired())
            throw std::runtime_error("the network did not come to rest");
        QCoreApplication::processEvents();
    }
}

} // namespace

LocalGame::LocalGame(QString language)
    : options{.language = std::move(language),
              .gamePort = 0,
              .httpPort = 0,
              .dataFolder = dataFolder.path(),
              .packageFolder = PACKAGE_DIR,
              .hasher = host::PasswordHasher::cheapest(),
              .hashInBackground = false,
              .frameGap = 0ms}
{
    startHost();
}

void LocalGame::startHost()
{
    server.emplace(options, [this] { return now; });
    server->listen();
    // The first start asks for port 0 and gets free ones. Keeping them lets a later start listen
    // where the phones already point.
    options.gamePort = server->gamePort();
    options.httpPort = server->httpPort();
}

Phone& LocalGame::addPhone()
{
    // A list keeps this reference valid while other phones are added or removed.
    Phone& phone = phones.emplace_back();
    phone.options = {.language = options.language, .realNetwork = true};
    phone.pointAtHost(options.gamePort, options.httpPort);
    restart(phone);
    return phone;
}

void LocalGame::restart(Phone& phone)
{
    phone.launch();
    // The new run's clock counts from zero, so its start has to be the shared time.
    phone.clock().start = now;
    awaitInRealTime([&] { return phone.features().session.configured; });
    settle();
}

void LocalGame::remove(Phone& phone)
{
    phones.remove_if([&](const Phone& other) { return &other == &phone; });
    settle();
}

Phone& LocalGame::addPlayer(const QString& login)
{
    Phone& phone = addPhone();
    Account& account = phone.features().account;
    account.goReg();
    settle();
    account.tryRegister(login, QString("player%1@mail.example").arg(qHash(login)), "secret12");
    settle();
    account.chooseAva("1");
    settle();
    return phone;
}

void LocalGame::advance(Millis duration)
{
    // Durations round up to whole steps: 70ms takes two steps and moves time by 100ms.
    for (; duration > 0ms; duration -= step) {
        deliver();
        now += step;
        if (server)
            server->tick();
        for (Phone& phone : phones)
            phone.advance(step);
    }
    deliver();
}

void LocalGame::advanceUntil(const std::function<bool()>& isDone, Millis limit)
{
    for (; !isDone(); limit -= step) {
        if (limit <= 0ms)
            throw std::runtime_error("what was awaited did not happen in time");
        advance(step);
    }
}

/// Loopback hands bytes over at once, so a few quiet turns of the event loop mean that none are
/// under way.
void LocalGame::deliver()
{
    constexpr int quietTurnsNeeded = 4;
    int quietTurns = 0;
    awaitInRealTime([&] {
        // A busy turn starts the count afresh, so five idle ones in a row are needed. A stopped
        // host counts as idle.
        quietTurns = !server || server->isIdle() ? quietTurns + 1 : 0;
        return quietTurns > quietTurnsNeeded;
    });
}
