#include "host/net/GameListener.h"

#include "host/net/FramePacer.h"
#include "protocol/Frame.h"

#include <QTcpSocket>

namespace host {

constexpr qsizetype longestFrame = longestCommand * 3;

/// Bounds the work that one connection gets in a turn of the event loop.
constexpr qint64 readLimit = 16'384;

// A peer that asks for more than it reads is cut off at these.
constexpr size_t backlogLimit = 512;
constexpr qint64 unreadLimit = 4'000'000;

class GameListener::Socket : public Connection {
public:
    Socket(QTcpSocket* socket, Dispatcher& dispatcher, Millis frameGap)
        : socket(socket), dispatcher(dispatcher), id(dispatcher.connect(*this)),
          pacer(frameGap, [this](const QByteArray& bytes) { write(bytes); })
    {
        socket->setReadBufferSize(readLimit);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        reader.onDropped = [this](qsizetype) { send(error(ErrorCode::unknownCommandError)); };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { read(); });
    }

    ~Socket() override
    {
        socket->disconnect();
        dispatcher.disconnect(id);
    }

    Q_DISABLE_COPY_MOVE(Socket)

    void send(const QString& frame) override
    {
        if (pacer.backlog() < backlogLimit && socket->bytesToWrite() < unreadLimit)
            pacer.add(encodeFrame(frame));
        else
            socket->abort();
    }

    QHostAddress peerAddress() const override { return socket->peerAddress(); }
    QHostAddress hostAddress() const override { return socket->localAddress(); }
    bool isIdle() const { return pacer.backlog() == 0; }

private:
    void read()
    {
        reader.append(socket->readAll());
        while (const std::optional<QString> text = reader.getQr())
            dispatcher.receive(id, *text);
    }

    void write(const QByteArray& bytes)
    {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write(bytes);
        socket->flush();
    }

    std::unique_ptr<QTcpSocket> socket;
    Dispatcher& dispatcher;
    ConnectionId id;
    FrameReader reader{longestFrame};
    FramePacer pacer;
};

GameListener::GameListener(Dispatcher& dispatcher, Millis frameGap)
    : dispatcher(dispatcher), frameGap(frameGap)
{
    QObject::connect(&listener, &QTcpServer::newConnection, &listener, [this] {
        while (QTcpSocket* socket = listener.nextPendingConnection())
            accept(socket);
    });
}

GameListener::~GameListener() = default;

std::optional<QString> GameListener::listen(const QHostAddress& address, quint16 port)
{
    return listener.listen(address, port) ? std::nullopt : std::optional(listener.errorString());
}

bool GameListener::isIdle() const
{
    return std::ranges::all_of(sockets, &Socket::isIdle);
}

void GameListener::accept(QTcpSocket* socket)
{
    const auto entry = sockets.emplace(sockets.end(), socket, dispatcher, frameGap);
    // Queued, because a write in the middle of a command may be what finds the socket closed.
    QObject::connect(
        socket, &QTcpSocket::disconnected, &listener, [this, entry] { sockets.erase(entry); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace host
