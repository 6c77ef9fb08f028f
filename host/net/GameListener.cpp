#include "host/net/GameListener.h"

#include "host/core/Holder.h"
#include "host/core/Log.h"
#include "host/net/FramePacer.h"
#include "protocol/Frame.h"

#include <QElapsedTimer>
#include <QTcpSocket>

namespace host {

constexpr qsizetype longestFrame = longestCommand * 3;

/// Bounds the bytes taken from a socket at once.
constexpr qint64 readLimit = 16'384;

namespace {

/// An idle link is closed within a quarter of the timeout after it.
constexpr int idleChecksPerTimeout = 4;

} // namespace

class GameListener::Socket : public Connection {
public:
    Socket(QTcpSocket* socket, Dispatcher& dispatcher, Millis frameGap, const Limits& limits)
        : socket(socket), dispatcher(dispatcher), limits(limits), id(dispatcher.connect(*this)),
          pacer(frameGap, [this](const QByteArray& bytes) { write(bytes); })
    {
        socket->setReadBufferSize(readLimit);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        reader.onDropped = [this](qsizetype) { send(error(ErrorCode::unknownCommandError)); };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { read(); });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this] { noteProgress(); });
        unread.setSingleShot(true);
        unread.callOnTimeout([this] { hangUp("It read nothing for too long"); });
        sinceCommand.start();
    }

    ~Socket() override
    {
        socket->disconnect();
        dispatcher.disconnect(id);
    }

    Q_DISABLE_COPY_MOVE(Socket)

    void send(const QString& frame) override
    {
        if (pacer.backlog() >= static_cast<size_t>(limits.frameBacklog))
            hangUp("Too many frames waited for it");
        else if (socket->bytesToWrite() >= limits.unreadBytes)
            hangUp("Too many bytes waited for it");
        else
            pacer.add(encodeFrame(frame));
    }

    void resume() override
    {
        if (std::exchange(readIsDue, true))
            return;
        QMetaObject::invokeMethod(
            socket.get(),
            [this] {
                readIsDue = false;
                read();
            },
            Qt::QueuedConnection);
    }

    void close() override { socket->abort(); }

    QHostAddress peerAddress() const override { return socket->peerAddress(); }
    QHostAddress hostAddress() const override { return socket->localAddress(); }
    bool isIdle() const { return pacer.backlog() == 0; }

    /// The app connects again by itself with its next command, so closing costs it nothing. A
    /// command that is still under way keeps the link.
    void closeIfIdle()
    {
        if (Millis(sinceCommand.elapsed()) < limits.idleLinkTimeout || !dispatcher.isReady(id)
            || socket->state() != QAbstractSocket::ConnectedState)
            return;
        qCInfo(hostLog) << "A link from" << socket->peerAddress() << "was closed as idle";
        socket->disconnectFromHost();
    }

private:
    /// Hands in one command a turn of the event loop, while the replies to those before have gone
    /// out, so that the links take turns and a burst on one holds up the others by one command.
    void read()
    {
        while (mayHandIn()) {
            if (const std::optional<QString> text = reader.getQr()) {
                sinceCommand.start();
                dispatcher.receive(id, *text);
                return resume();
            }
            if (socket->bytesAvailable() == 0)
                return;
            reader.append(socket->read(readLimit));
        }
    }

    bool mayHandIn() const
    {
        return socket->state() == QAbstractSocket::ConnectedState && dispatcher.isReady(id)
               && pacer.backlog() < static_cast<size_t>(limits.replyBacklog)
               && socket->bytesToWrite() < limits.unsentBytes;
    }

    void write(const QByteArray& bytes)
    {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write(bytes);
        socket->flush();
        if (socket->bytesToWrite() > 0 && !unread.isActive())
            unread.start(limits.unreadTimeout);
        resume();
    }

    /// A peer that takes any bytes at all is given the whole time again.
    void noteProgress()
    {
        if (socket->bytesToWrite() > 0)
            unread.start(limits.unreadTimeout);
        else
            unread.stop();
        resume();
    }

    void hangUp(const char* reason)
    {
        qCInfo(hostLog) << reason << "so a link from" << socket->peerAddress() << "was closed";
        socket->abort();
    }

    std::unique_ptr<QTcpSocket> socket;
    Dispatcher& dispatcher;
    const Limits& limits;
    ConnectionId id;
    FrameReader reader{longestFrame};
    FramePacer pacer;
    QTimer unread;
    QElapsedTimer sinceCommand;
    bool readIsDue = false;
};

GameListener::GameListener(Dispatcher& dispatcher, Millis frameGap, const Limits& limits)
    : dispatcher(dispatcher), frameGap(frameGap), limits(limits)
{
    QObject::connect(&listener, &QTcpServer::newConnection, &listener, [this] {
        while (QTcpSocket* socket = listener.nextPendingConnection())
            accept(socket);
    });
    // One timer for all, since each timer that is started goes through the list of all of them.
    idleCheck.callOnTimeout([this] { std::ranges::for_each(sockets, &Socket::closeIfIdle); });
    idleCheck.start(limits.idleLinkTimeout / idleChecksPerTimeout);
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
    const QHostAddress network = holderOf(socket->peerAddress());
    if (linksFrom.value(network) >= limits.linksPerAddress) {
        qCInfo(hostLog) << "Too many links came from" << socket->peerAddress()
                        << "so a new one was closed";
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++linksFrom[network];
    const auto entry = sockets.emplace(sockets.end(), socket, dispatcher, frameGap, limits);
    // Queued, because a write in the middle of a command may be what finds the socket closed.
    QObject::connect(
        socket, &QTcpSocket::disconnected, &listener,
        [this, entry, network] {
            sockets.erase(entry);
            if (--linksFrom[network] == 0)
                linksFrom.remove(network);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace host
