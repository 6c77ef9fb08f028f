#pragma once

#include "host/core/Limits.h"
#include "host/net/HttpReader.h"
#include "host/net/ReadLater.h"
#include "host/net/StreamEnd.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

namespace host {

/// One link to the site. It reads each request itself, so that one that is too big or too slow is
/// refused before it is held, and answers one at a time: the next is read only once the reply
/// before has gone out, on a later turn of the event loop, so that a peer that sends requests and
/// reads nothing holds one reply, and the links take turns.
///
/// It closes as a server should: once its last reply has gone out it ends its own stream, and
/// reads past what the peer still sends until the peer ends its own. A socket closed with bytes
/// unread resets the link, and the reset may drop the reply before the peer's app has read it.
class WebLink {
public:
    /// Takes the socket.
    WebLink(QTcpSocket* socket, const Limits& limits, const Routes::Responder& respond);
    ~WebLink();
    Q_DISABLE_COPY_MOVE(WebLink)

    /// The bytes written that the peer has not taken.
    qint64 unsentBytes() const { return socket->bytesToWrite(); }

    /// Since it came or its last request was answered: a request that is still coming counts for
    /// nothing, since one that trickles makes no progress.
    Millis idleFor() const { return Millis(sinceAnswer.elapsed()); }

private:
    enum class Stage {
        open,
        /// Its last reply is going out.
        closing,
        /// Its stream has ended; it waits for the peer's.
        ended,
    };

    void read();
    void timeHead();
    void resume();
    void answer(const HttpRequest& request);
    QUrl addressOf(const QByteArray& target) const;
    void send(const QByteArray& bytes);
    void noteProgress();
    void refuse(WebResponse::Status status);
    void timeOut();
    void close();
    void endOnceSent();
    void readPast();
    void cutOff();

    std::unique_ptr<QTcpSocket> socket;
    const Routes::Responder& respond;
    HttpReader reader;
    QByteArray unread;
    QTimer deadline;
    /// Runs while a request's head has begun and is not whole.
    QTimer headDeadline;
    QElapsedTimer sinceAnswer;
    Stage stage = Stage::open;
    ReadLater readLater{[this] { read(); }};
    StreamEnd streamEnd;
};

} // namespace host
