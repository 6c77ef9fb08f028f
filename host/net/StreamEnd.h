#pragma once

#include <QTcpSocket>

#include <sys/socket.h>

namespace host {

/// Closes a link so that the peer reads all that it was sent: the host ends its side of the stream
/// and reads past what the peer still sends until the peer ends its own. A socket closed with bytes
/// unread resets the link, and the reset may drop what the peer has not read yet.
class StreamEnd {
public:
    /// To be called once the kernel holds every byte written. The socket closes by itself when the
    /// peer's stream ends.
    void end(QTcpSocket& socket)
    {
        hasEnded = true;
        ::shutdown(static_cast<int>(socket.socketDescriptor()), SHUT_WR);
        readPast(socket);
    }

    bool isEnded() const { return hasEnded; }

    /// Aborts a peer that goes on sending long after: one that has its last frame soon stops.
    void readPast(QTcpSocket& socket)
    {
        bytesReadPast += std::max(socket.skip(socket.bytesAvailable()), qint64(0));
        if (bytesReadPast > mostBytesReadPast)
            socket.abort();
    }

private:
    static constexpr qint64 mostBytesReadPast = 65'536;

    bool hasEnded = false;
    qint64 bytesReadPast = 0;
};

} // namespace host
