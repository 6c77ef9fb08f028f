/*
 * Offers HTTP and a socket that exist at once, while the real ones are made from the plug-in at
 * first use. `LoadedHttp` and `LoadedSocket` each hold a `MadeOnDemand` whose maker asks the
 * library for the object. The socket also passes on the real one's events as its own, so listeners
 * can connect before there is anything behind it.
 */
#include "platform/SystemNetwork.h"

#include "platform/Guard.h"
#include "platform/Http.h"
#include "platform/Socket.h"

#include <QTimer>

namespace {

/// Makes its object from the plug-in when first asked for it, and keeps it.
template <class Made>
class MadeOnDemand {
public:
    using Maker = std::function<std::unique_ptr<Made>()>;

    explicit MadeOnDemand(Maker maker) : maker(std::move(maker)) {}

    /// Null without the plug-in.
    Made* get()
    {
        // The maker is given up as it is called, so it runs once at most. If it returned null,
        // later calls return null too, without another try.
        if (maker)
            made = std::exchange(maker, nullptr)();
        return made.get();
    }

    Made* ifMade() const { return made.get(); }

private:
    Maker maker;
    std::unique_ptr<Made> made;
};

class LoadedHttp final : public Http {
public:
    explicit LoadedHttp(MadeOnDemand<Http>::Maker maker) : http(std::move(maker)) {}

    bool get(const QUrl& address, QObject& owner, Handler handler) override
    {
        Http* made = http.get();
        return made && made->get(address, owner, std::move(handler));
    }

    bool postForm(const QUrl& address, const QByteArray& urlEncoded, QObject& owner,
                  Handler handler) override
    {
        Http* made = http.get();
        return made && made->postForm(address, urlEncoded, owner, std::move(handler));
    }

private:
    MadeOnDemand<Http> http;
};

class LoadedSocket final : public Socket {
public:
    LoadedSocket(const MadeOnDemand<Socket>::Maker& maker, Guard& guard)
        : socket([this, maker] {
              // The events are joined up before the socket is handed out, so that not even those
              // of its first connection are missed.
              std::unique_ptr<Socket> made = maker();
              if (made)
                  passOnEventsOf(*made);
              return made;
          }),
          guard(guard)
    {
    }

    void connectTo(const QString& host, quint16 port) override
    {
        if (Socket* made = socket.get())
            return made->connectTo(host, port);
        // The failure comes from the event loop, as the contract of `Socket` promises, and is
        // dropped if this socket is destroyed first.
        QTimer::singleShot(0, &events, [this] {
            guard.run([this] {
                errored("the network library is missing");
                failed();
            });
        });
    }

    bool isConnected() const override
    {
        // Asking, closing and draining use `ifMade`, since a socket never used has nothing to
        // report or end and should not make the caller wait for the libraries.
        const Socket* made = socket.ifMade();
        return made && made->isConnected();
    }

    void write(const QByteArray& bytes) override
    {
        if (Socket* made = socket.get())
            made->write(bytes);
    }

    void close() override
    {
        if (Socket* made = socket.ifMade())
            made->close();
    }

    void drain() override
    {
        if (Socket* made = socket.ifMade())
            made->drain();
    }

private:
    void passOnEventsOf(Socket& made)
    {
        made.connected.connect([this] { connected(); });
        made.received.connect([this](const QByteArray& bytes) { received(bytes); });
        made.closed.connect([this] { closed(); });
        made.failed.connect([this] { failed(); });
        made.errored.connect([this](const QString& reason) { errored(reason); });
    }

    MadeOnDemand<Socket> socket;
    Guard& guard;
    QObject events; ///< Holds the failure of a connection that cannot be tried.
};

} // namespace

SystemNetwork::SystemNetwork(const QString& packageDir, Guard& guard, Logs& logs)
    : library(packageDir, "network", logs)
{
    // `what` is the member function that makes the object. The maker runs later and reads
    // `library` through `this`, which is why the class cannot be copied.
    const auto make = [this, &guard](auto what) {
        return [this, &guard, what] {
            NetworkLibrary* network = library.get();
            return network ? (network->*what)(guard) : nullptr;
        };
    };
    loadedHttp = std::make_unique<LoadedHttp>(make(&NetworkLibrary::makeHttp));
    loadedSocket = std::make_unique<LoadedSocket>(make(&NetworkLibrary::makeSocket), guard);
    library.loadAhead();
}

// Defined here, where `Http` and `Socket` are complete types. Members go in reverse order, so both
// objects are destroyed before the library that made them.
SystemNetwork::~SystemNetwork() = default;
