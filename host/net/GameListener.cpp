#include "host/net/GameListener.h"

#include "host/core/Log.h"
#include "host/net/FramePacer.h"
#include "host/net/ReadLater.h"
#include "host/net/StreamEnd.h"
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
    using Counter = std::function<void(qint64 change)>;

    Socket(QTcpSocket* socket, const QHostAddress& holder, Dispatcher& dispatcher, Millis frameGap,
           const Limits& limits, Counter countUnread)
        : socket(socket), dispatcher(dispatcher), limits(limits), id(dispatcher.connect(*this)),
          pacer(frameGap, [this](const QByteArray& bytes) { write(bytes); }),
          countUnread(std::move(countUnread)), holderAddress(holder)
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
        // Bytes may have come while it waited to be taken.
        resume();
    }

    ~Socket() override
    {
        socket->disconnect();
        dispatcher.disconnect(id);
        countUnread(-counted);
    }

    Q_DISABLE_COPY_MOVE(Socket)

    void send(const QString& frame) override
    {
        if (isEnding)
            return;
        if (pacer.backlog() >= static_cast<size_t>(limits.frameBacklog))
            end("Too many frames waited for it");
        else if (socket->bytesToWrite() >= limits.unreadBytes)
            hangUp("Too many bytes waited for it");
        else
            pacer.add(encodeFrame(frame));
    }

    void resume() override { readLater.ask(socket.get()); }

    void close() override { socket->abort(); }

    bool isOpen() const override
    {
        return !isEnding && socket->state() == QAbstractSocket::ConnectedState;
    }

    bool hasRoom() const override
    {
        return isOpen() && pacer.backlog() < static_cast<size_t>(limits.frameBacklog)
               && socket->bytesToWrite() < limits.unreadBytes;
    }

    QHostAddress peerAddress() const override { return socket->peerAddress(); }
    QHostAddress hostAddress() const override { return socket->localAddress(); }
    bool isIdle() const { return pacer.backlog() == 0; }
    /// Since its last command; a link whose command is under way is not idle.
    Millis idleFor() const
    {
        return dispatcher.isReady(id) ? Millis(sinceCommand.elapsed()) : Millis(0);
    }
    qint64 untaken() const { return counted; }
    const QHostAddress& holder() const { return holderAddress; }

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
        if (isEnding)
            return streamEnd.readPast(*socket);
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
        if (socket->state() != QAbstractSocket::ConnectedState || streamEnd.isEnded())
            return;
        socket->write(bytes);
        socket->flush();
        if (socket->bytesToWrite() > 0 && !unread.isActive())
            unread.start(limits.unreadTimeout);
        recount();
        resume();
    }

    /// Tells the listener how the bytes that the peer has not taken changed.
    void recount()
    {
        const qint64 now = socket->bytesToWrite();
        countUnread(now - std::exchange(counted, now));
    }

    /// A peer that takes any bytes at all is given the whole time again. An ended link has that
    /// time to take the rest and to end its side.
    void noteProgress()
    {
        if (socket->bytesToWrite() > 0 || isEnding)
            unread.start(limits.unreadTimeout);
        else
            unread.stop();
        recount();
        if (isPacerDone)
            endWrites();
        resume();
    }

    /// Takes no more frames or commands from then on, and closes once the frames that it was
    /// given have gone out: whoever was told that a message was delivered has been told the truth.
    void end(const char* reason)
    {
        qCInfo(hostLog) << reason << "so a link from" << socket->peerAddress() << "was ended";
        isEnding = true;
        unread.start(limits.unreadTimeout);
        // Later, since it is called while the host sends.
        QMetaObject::invokeMethod(
            socket.get(), [this] { dispatcher.disconnect(id); }, Qt::QueuedConnection);
        pacer.finish([this] {
            isPacerDone = true;
            endWrites();
        });
    }

    void endWrites()
    {
        if (!streamEnd.isEnded() && socket->bytesToWrite() == 0
            && socket->state() == QAbstractSocket::ConnectedState)
            streamEnd.end(*socket);
    }

public:
    void hangUp(const char* reason)
    {
        qCInfo(hostLog) << reason << "so a link from" << socket->peerAddress() << "was closed";
        socket->abort();
        recount();
    }

private:
    std::unique_ptr<QTcpSocket> socket;
    Dispatcher& dispatcher;
    const Limits& limits;
    ConnectionId id;
    FrameReader reader{longestFrame};
    FramePacer pacer;
    QTimer unread;
    QElapsedTimer sinceCommand;
    ReadLater readLater{[this] { read(); }};
    Counter countUnread;
    qint64 counted = 0; ///< Of the bytes to write, what the listener was told of.
    QHostAddress holderAddress;
    bool isEnding = false;
    bool isPacerDone = false;
    StreamEnd streamEnd;
};

GameListener::GameListener(Dispatcher& dispatcher, Millis frameGap, const Limits& limits)
    : dispatcher(dispatcher), frameGap(frameGap), limits(limits),
      intake(limits.gameLinksInAll, limits.linksPerAddress,
             std::bind_front(&GameListener::accept, this))
{
    // One timer for all, since each timer that is started goes through the list of all of them.
    idleCheck.callOnTimeout([this] { std::ranges::for_each(sockets, &Socket::closeIfIdle); });
    idleCheck.start(std::max(limits.idleLinkTimeout / idleChecksPerTimeout, Millis(1)));
}

GameListener::~GameListener() = default;

std::optional<QString> GameListener::listen(const QHostAddress& address, quint16 port)
{
    return intake.listen(address, port);
}

bool GameListener::isIdle() const
{
    return std::ranges::all_of(sockets, &Socket::isIdle);
}

LinkIntake::Taken GameListener::accept(QTcpSocket* socket, const QHostAddress& holder)
{
    const auto entry =
        sockets.emplace(sockets.end(), socket, holder, dispatcher, frameGap, limits,
                        [this, holder](qint64 change) { countUnread(holder, change); });
    return {.forget = [this, entry] { sockets.erase(entry); },
            .idleFor = [entry] { return entry->idleFor(); }};
}

/// Closes the links that hold the most bytes until the address is within its limit again, so that
/// a neighbour who reads is not cut off for a link that does not.
void GameListener::countUnread(const QHostAddress& holder, qint64 change)
{
    const qint64 unread = unreadFrom.value(holder) + change;
    if (unread == 0)
        unreadFrom.remove(holder);
    else
        unreadFrom.insert(holder, unread);
    if (unread <= limits.unreadBytesPerAddress)
        return;
    const auto worst = std::ranges::max_element(sockets, {}, [&holder](const Socket& each) {
        return each.holder() == holder ? each.untaken() : -1;
    });
    worst->hangUp("Its address held too many bytes that were not taken");
}

} // namespace host
