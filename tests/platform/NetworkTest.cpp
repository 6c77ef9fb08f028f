/*
 * Runs the real sockets and HTTP requests against a TCP server in the same process, with the test
 * playing the remote side. Nothing moves unless events are processed, so tests start an action,
 * let await() turn the event loop, and then compare the events or answers recorded. The same
 * hang-up and failure scenario is run on the socket class itself and on the one that SystemNetwork
 * provides.
 */
#include "platform/SystemNetwork.h"
#include "plugins/network/NetworkHttp.h"
#include "plugins/network/TcpSocket.h"
#include "support/StageTest.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

MATCHER(AnError, "an error with its reason")
{
    return arg.startsWith("errored: ") && arg.size() > QString("errored: ").size();
}

/// Over real sockets on the loopback.
class Network : public StageTest {
protected:
    Network() { server.listen(QHostAddress::LocalHost); }

    static void await(const std::function<bool()>& isDone)
    {
        // Turns the event loop by hand, since client and server share this thread. The deadline
        // makes a missing event an exception instead of a test that hangs.
        for (const QDeadlineTimer deadline(20s); !isDone(); QCoreApplication::processEvents())
            if (deadline.hasExpired())
                throw std::runtime_error("what was awaited did not happen in time");
    }

    QTcpSocket& nextPeer()
    {
        await([this] { return server.hasPendingConnections(); });
        // The server owns the peer, so the reference holds as long as the server does.
        return *server.nextPendingConnection();
    }

    void answerWith(const QByteArray& status)
    {
        QTcpSocket& peer = nextPeer();
        // Waits for the request to arrive before answering it.
        await([&] { return peer.bytesAvailable() > 0; });
        // `status` may carry header lines after the status itself, as the redirect below does. The
        // length of 2 is that of the body "ok".
        peer.write("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok");
        peer.disconnectFromHost();
    }

    static void record(Socket& socket, QStringList& events)
    {
        // The handlers hold `events` by reference, so the list must outlive the signals that they
        // note.
        socket.connected.connect([&] { events << "connected"; });
        socket.received.connect([&](const QByteArray& bytes) { events << bytes; });
        socket.closed.connect([&] { events << "closed"; });
        socket.failed.connect([&] { events << "failed"; });
        socket.errored.connect([&](const QString& reason) { events << "errored: " + reason; });
    }

    void expectHangUpThenFailure(Socket& socket);

    QTcpServer server;
};

void Network::expectHangUpThenFailure(Socket& socket)
{
    QStringList events;
    record(socket, events);
    // Read now, because a closed server no longer tells its port.
    const quint16 port = server.serverPort();

    socket.connectTo("127.0.0.1", port); // Mostly connected before it returns, yet silent.
    EXPECT_TRUE(events.isEmpty());
    QTcpSocket& peer = nextPeer();
    peer.write("last words");
    peer.disconnectFromHost();
    await([&] { return events.size() == 3; });
    // With nobody listening, the next attempt on this port is refused.
    server.close();
    socket.connectTo("127.0.0.1", port);
    // The count is unchanged straight after the call, so the failure was not reported from inside
    // it. The two new events, the reason and then "failed", come with the event loop.
    EXPECT_EQ(events.size(), 3);
    await([&] { return events.size() == 5; });
    socket.connectTo("224.0.0.1", port); // A group address: Qt fails it before it returns.
    EXPECT_EQ(events.size(), 5);
    await([&] { return events.size() == 7; });

    EXPECT_THAT(events, ElementsAre("connected", "last words", "closed",
                                    "errored: Connection refused", "failed", AnError(), "failed"));
}

TEST_F(Network, ASocketTellsAHangUpFromAFailureAndReportsNeitherFromInsideACall)
{
    TcpSocket socket(guard);
    expectHangUpThenFailure(socket);
}

TEST_F(Network, ThePlugInsSocketAndRequestsWorkAsTheirOwn)
{
    SystemNetwork network(PACKAGE_DIR, guard, logs);
    QObject owner;
    QByteArray answer;
    network.http().get(QString("http://127.0.0.1:%1/").arg(server.serverPort()), owner,
                       [&](const auto& body) { answer = body.value_or("nothing"); });
    // The request has only been started above; the handler runs while await() processes events.
    answerWith("200 OK");
    await([&] { return !answer.isEmpty(); });
    EXPECT_EQ(answer, "ok");
    expectHangUpThenFailure(network.socket());
}

TEST_F(Network, WithoutThePlugInNoRequestStartsAndAConnectionFailsLater)
{
    // A package folder without any plug-in. The server does listen, so the failure below comes
    // from the missing plug-in and not from a refused connection.
    const QTemporaryDir emptyPackage;
    SystemNetwork network(emptyPackage.path(), guard, logs);
    QObject owner;
    // False means that no request was started. The socket has no such result to give and reports
    // its failure later, through its signals.
    EXPECT_FALSE(network.http().get(QUrl("http://127.0.0.1/"), owner, [](const auto&) {}));
    QStringList events;
    record(network.socket(), events);
    network.socket().connectTo("127.0.0.1", server.serverPort());
    EXPECT_TRUE(events.isEmpty());
    await([&] { return !events.isEmpty(); });
    EXPECT_THAT(events, ElementsAre(AnError(), "failed"));
    EXPECT_FALSE(network.socket().isConnected());
}

TEST_F(Network, ARequestYieldsTheBodyOnlyOnSuccessAndNeverALocalFile)
{
    NetworkHttp http(guard);
    QObject owner;
    QByteArrayList answers;
    const Http::Handler record = [&](const auto& body) { answers << body.value_or("nothing"); };
    const QUrl address(QString("http://127.0.0.1:%1/").arg(server.serverPort()));

    // Refused at once and without a call to `record`, which is why only three answers are expected
    // at the end.
    EXPECT_FALSE(http.get(QUrl::fromLocalFile(PACKAGE_DIR "/app.ini"), owner, record));
    // The redirect points at a local file that exists. Neither that file nor the "ok" sent along
    // with the redirect may come out as an answer.
    for (const QByteArray status :
         {"200 OK", "404 Not Found", "302 Found\r\nLocation: file://" PACKAGE_DIR "/app.ini"}) {
        const qsizetype before = answers.size();
        http.get(address, owner, record);
        answerWith(status);
        await([&] { return answers.size() > before; });
    }

    EXPECT_THAT(answers, ElementsAre("ok", "nothing", "nothing"));
}

} // namespace
