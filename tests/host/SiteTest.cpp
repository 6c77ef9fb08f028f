/*
 * Tests the host's web side at three levels: pages, proposals and social sign-ins through
 * respond() on the hand-moved clock, the HTTP reader fed with raw bytes, and listeners on loopback
 * sockets in real time. The socket tests make progress only while the event loop runs, so they
 * wait through eventually() and letPass() and never just block for a reply. SiteOverSockets puts a
 * whole host behind a port, while WebLinks runs a bare listener with canned answers. Limits are
 * set before restart() or listen(), which build the host or the listener from them.
 */
#include "host/HostFixture.h"
#include "host/RealTime.h"
#include "host/net/HttpReader.h"
#include "host/net/WebListener.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// Each request that it read, as the method, the target, "close" when the link ends after it, and
/// the body; then the refusal, if any.
QByteArrayList readInPieces(const QByteArray& bytes, qsizetype pieceSize)
{
    // The reader allows a head of 128 bytes and a body of 16, small enough for short cases to pass
    // either limit.
    host::HttpReader reader(128, 16);
    QByteArrayList seen;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        QByteArray piece = bytes.sliced(at, std::min(pieceSize, bytes.size() - at));
        // take() eats what it uses from the piece, so it is asked again until it has no further
        // request. With a single call, the second of two requests in one piece would be lost.
        while (const std::optional<host::HttpRequest> request = reader.take(piece))
            seen.append(request->method + ' ' + request->target + ' '
                        + (request->keepsAlive ? "" : "close ") + request->body);
    }
    if (reader.refusal())
        seen.append(QByteArray::number(*reader.refusal()));
    return seen;
}

class Site : public HostFixture {
protected:
    // Plays the browser coming back from a social network with `name` as its code, and returns the
    // value that the redirect hands to the app. That value is whatever follows the first "=" in
    // field 5 of the address, counted from 0 and parted by "&".
    QString handOver(const QString& name)
    {
        const Fields values(get("/sl_vk2.php?code=" + name).location, "&");
        EXPECT_EQ(values.text(0), "http://server_command/?action=2");
        return values.text(5).section('=', 1);
    }

    // Answers a socialdata reply as the app would. from(2) drops "ok" and the code, so the field
    // numbers here count from the data itself. With a login it asks for a new account; without one
    // it signs in to the account that the profile already has.
    QString socialLogin(const QString& dataReply, const QString& login = {})
    {
        const Fields data = Fields(dataReply, "#").from(2);
        return connect().call({"sociallogin", "0", data.text(11), data.text(12), data.text(1),
                               login, login.isEmpty() ? "" : data.text(3), "1"});
    }
};

} // namespace

TEST_F(Site, EveryPageIsThereInBothLanguages)
{
    // The fixture writes a question bank for English only, and the task pages need one in each
    // language.
    QFile::copy(folder.filePath("langs/en/acr_tests.db"), folder.filePath("langs/ru/acr_tests.db"));
    for (const char* language : {"en", "ru"}) {
        // The host reads its options when it is built, so the language changes only with a
        // restart.
        options.language = language;
        restart();
        for (const char* path :
             {"/app_html/n_help.html", "/app_html/n_about.html", "/app_html/n_dis.html",
              "/diseases/1.html", "/task_help/1_10.html", "/server_command.php", "/authorize",
              "/dialog/oauth", "/o/oauth2/auth", "/oauth/authorize", "/oauth/authorize/",
              "/sl_gl2.php?code=x", "/sl_gl2.php?error=x"})
            EXPECT_THAT(get(path).body, Holds(QString("<html lang=\"%1\">").arg(language))) << path;
    }
    // The bank's text has a bare "<", which must reach the page escaped.
    EXPECT_THAT(get("/task_help/1_1.html").body, Holds("K &lt;3.5"));
    // The bank does hold a question 11 in theme 1, yet the help pages end at 10.
    EXPECT_EQ(get("/task_help/1_11.html").status, 404);
}

TEST_F(Site, PicturesComeOnlyFromTheirFolders)
{
    QDir(folder.path()).mkpath("site/game");
    // Opening for writing is enough to create an empty file; the type of the reply follows from
    // the name.
    for (const char* name : {"site/game/ok.png", "secret.png"})
        QFile(folder.filePath(name)).open(QFile::WriteOnly);
    EXPECT_EQ(get("/game/ok.png").type, "image/png");
    // The first path names no file. The others point at files that do exist, above the picture
    // folder or in the data folder, with the dots written plainly and with encoded slashes.
    for (const char* path :
         {"/game/er.png", "/game/../../secret.png", "/game/..%2F..%2Fsecret.png", "/data/host.db"})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(Site, OnlyAWholeProposalIsStored)
{
    const auto post = [this](const QByteArray& body) {
        return host->respond({.url = QUrl("/control-qq.php"), .isPost = true, .body = body}).status;
    };
    // This form has two of the three wrong answers. In its text %2B stands for a plus, + for a
    // space, %26 for an ampersand and %D1%8F for one Cyrillic letter.
    const QByteArray form = "log=anna&thm=3&text=1%2B1+%26+%D1%8F%3F&ans_c=a&ans_w1=b&ans_w2=c";
    EXPECT_EQ(post(form), 400);
    EXPECT_EQ(post(form + "&ans_w3=d"), 200);
    // group_concat would join the texts of several rows with commas, so this also shows that the
    // refused form left no row.
    EXPECT_EQ(stored("SELECT group_concat(text) FROM proposals").toString(), "1+1 & я?");
}

TEST_F(Site, OneMachineProposesOnlySoMany)
{
    // A burst of 2 is spent at once, and one more proposal is allowed every 30 seconds.
    options.limits.proposalsPerAddress = {.perSecond = 1.0 / 30, .burst = 2};
    restart();
    const auto post = [this](const char* peer) {
        return host
            ->respond({.url = QUrl("/control-qq.php"),
                       .isPost = true,
                       .body = "log=anna&thm=3&text=q&ans_c=a&ans_w1=b&ans_w2=c&ans_w3=d",
                       .peer = QHostAddress(peer)})
            .status;
    };
    for (const char* peer : {"192.0.2.7", "2001:db8::1"}) {
        EXPECT_EQ(post(peer), 200);
        EXPECT_EQ(post(peer), 200);
    }
    // An IPv4 address written as IPv6 is still the same machine, and so is another IPv6 address
    // with the same first 64 bits. Otherwise one machine could get a fresh budget by changing how
    // it appears.
    for (const char* sameMachine : {"::ffff:192.0.2.7", "2001:db8::ffff:1"})
        EXPECT_EQ(post(sameMachine), 429) << sameMachine;
    EXPECT_EQ(post("192.0.2.8"), 200);
    advance(30s);
    EXPECT_EQ(post("192.0.2.7"), 200);
    EXPECT_EQ(post("192.0.2.7"), 429);
    EXPECT_EQ(stored("SELECT count(*) FROM proposals").toInt(), 6);
}

TEST_F(Site, ASocialProfileMakesItsOwnAccountAndOpensOnlyThat)
{
    // Takes the name that the profile is about to ask for, so that a social sign-in with "anna"
    // has an account to collide with.
    signUp("anna");
    const QString value = handOver("anna");
    const QString fresh = connect().call({"socialdata", value});
    EXPECT_THAT(fresh, Begins("ok#58#"));
    // The handed value works once; the second use gets the same error as an unknown one.
    EXPECT_EQ(connect().call({"socialdata", value}), "error#47");
    EXPECT_EQ(socialLogin(fresh, "anna"), "error#14");
    // The refused login has not used up the profile's data, so another name may follow. After an
    // account is made from it, the same data makes no second one.
    const QString created = socialLogin(fresh, "anna2");
    EXPECT_THAT(created, Begins("ok#37#anna2#"));
    EXPECT_EQ(socialLogin(fresh, "anna3"), "error#46");
    // Field 18 of the reply holds a password that opens the account by the ordinary sign-in as
    // well.
    EXPECT_THAT(signIn("anna2", Fields(created, "#").text(18)), Begins("ok#3#anna2#"));

    // The code differs only in its capital, and the profile is recognised: code 57 stands for a
    // known one, 58 for a fresh one. It leads to anna2, not to the account that happens to be
    // called anna.
    const QString known = connect().call({"socialdata", handOver("Anna")});
    EXPECT_THAT(known, Begins("ok#57#"));
    EXPECT_THAT(socialLogin(known), Begins("ok#3#anna2#"));
    // An error in the return outweighs a code that comes with it.
    EXPECT_EQ(get("/sl_fb2_en.php?code=anna&error=denied").location,
              "http://server_command/?action=1");
}

TEST_F(Site, TheBrowsersReturnWorksOnceBrieflyAndForTheSamePeer)
{
    TestApp& stranger = connect();
    stranger.address = QHostAddress("192.0.2.7");
    get("/sl_gl2.php?code=anna");
    // An empty value asks for the return that the host keeps for the peer's own address. The
    // stranger has another address, and naming the right one in the field does not help.
    EXPECT_EQ(stranger.call({"socialdata", ""}), "error#47");
    EXPECT_EQ(stranger.call({"socialdata", "127.0.0.1"}), "error#47");
    // The stranger's attempts did not use up the return, so the app on the matching address still
    // gets it, once.
    EXPECT_THAT(connect().call({"socialdata", ""}), Begins("ok#58#"));
    EXPECT_EQ(connect().call({"socialdata", ""}), "error#47");
    get("/sl_gl2.php?code=anna");
    // Nobody fetched this second return in time, and three minutes later it is gone.
    advance(3min);
    EXPECT_EQ(connect().call({"socialdata", ""}), "error#47");
}

TEST_F(Site, OneMachineIsHandedOnlySoManySignIns)
{
    // Three at once, then one every five seconds.
    options.limits.socialHandOversPerAddress = {.perSecond = 1.0 / 5, .burst = 3};
    restart();
    const auto redirect = [this](const char* path, const char* peer) {
        return host->respond({.url = QUrl(path), .peer = QHostAddress(peer)});
    };
    for (int signIn = 0; signIn < 3; ++signIn)
        EXPECT_EQ(redirect("/sl_vk2.php?code=anna", "192.0.2.7").status, 302);
    // The budget is shared by the paths of all networks tried here and by the mapped form of the
    // address, and a return that only reports an error needs a place in it too.
    for (const char* path : {"/sl_gl2.php?code=anna", "/sl_fb2_en.php?error=denied"})
        EXPECT_EQ(redirect(path, "::ffff:192.0.2.7").status, 429) << path;
    TestApp& refused = connect();
    refused.address = QHostAddress("192.0.2.7");
    // A refused return must leave nothing behind for an app at that address to fetch.
    EXPECT_EQ(refused.call({"socialdata", ""}), "error#47") << "the browser's return was stored";

    const Fields other(redirect("/sl_vk2.php?code=boris", "192.0.2.8").location, "&");
    EXPECT_THAT(connect().call({"socialdata", other.text(5).section('=', 1)}), Begins("ok#58#"));
    // Five seconds at a fifth per second give back exactly one, which the first of the two
    // requests takes.
    advance(5s);
    EXPECT_EQ(redirect("/sl_vk2.php?code=anna", "192.0.2.7").status, 302);
    EXPECT_EQ(redirect("/sl_vk2.php?code=anna", "192.0.2.7").status, 429);
}

// Compares the time for 1000 hand-overs on a fresh host with the time for 1000 more when up to
// 20,000 are outstanding. The fixture's clock stands still, so none of them can age out meanwhile.
TEST_F(Site, AHandOverCostsNoMoreWhileManyAreOutstanding)
{
    options.limits.socialHandOversPerAddress = {.perSecond = 1, .burst = 1e9};
    restart();
    const auto millisecondsFor = [this](int handOvers) {
        QElapsedTimer timer;
        timer.start();
        for (int count = 0; count < handOvers; ++count)
            host->respond({.url = QUrl("/sl_vk2.php?code=anna")});
        return timer.elapsed();
    };
    const qint64 fewOutstanding = millisecondsFor(1000);
    // A slow machine stops piling up after ten seconds and compares with what it has by then.
    const QDeadlineTimer patience(10s);
    for (int outstanding = 1000; outstanding < 20'000 && !patience.hasExpired();
         outstanding += 1000)
        millisecondsFor(1000);
    // If the first thousand took 40ms, the last may take up to 170ms. The factor and the 50ms
    // absorb noise, while a search through everything outstanding would take many times longer.
    EXPECT_LT(millisecondsFor(1000), 3 * fewOutstanding + 50);
}

TEST_F(Site, TheSignInFormNeverLeadsToAForeignMachine)
{
    EXPECT_THAT(get("/authorize?redirect_uri=http://127.0.0.2:8058/sl_vk2.php").body,
                Holds(R"(action="http://127.0.0.2:8058/sl_vk2.php")"));
    // The form keeps another loopback address but drops a foreign host and posts to the same path
    // on the site itself.
    EXPECT_THAT(get("/authorize?redirect_uri=http://evil.example/sl_vk2.php").body,
                Holds(R"(action="/sl_vk2.php")"));
}

TEST(HttpReader, ReadsWhateverThePiecesAndRefusesWhatPassesItsLimits)
{
    const QByteArray post = "POST /control-qq.php HTTP/1.1\r\nHost: x\r\n";
    const QByteArray chunked = post + "Transfer-Encoding: Chunked\r\n\r\n";
    // Each case lists the requests in the form of readInPieces(), so an empty body leaves a
    // trailing space, and a bare number is the status of the refusal. Chunks count together: 8 and
    // 9 bytes pass the limit of 16 though each would fit, while sixteen chunks of one byte just
    // fit. Two different lengths, or a length beside chunks, are refused because they leave the
    // end of the body in doubt. After a refusal nothing more is read, as the last case shows.
    const struct {
        QByteArray bytes;
        QByteArrayList seen;
    } cases[] = {
        {"GET /a?b=1 HTTP/1.1\r\nHost: x\r\n\r\n", {"GET /a?b=1 "}},
        {"HEAD / HTTP/1.1\r\nhost: x\r\n\r\n", {"HEAD / "}},
        {"PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\n\r\na", {"405"}},
        {"DELETE / HTTP/1.0\r\n\r\n", {"405"}},
        {"GET / HTTP/1.1\r\n\r\n", {"400"}},
        {"GET / HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", {"400"}},
        {"POST / HTTP/1.0\r\nExpect: 100-continue, other\r\nContent-Length: 1\r\n\r\na",
         {"POST / close a"}},
        {post + "Content-Length: 3\r\n\r\nabc\r\nGET / HTTP/1.0\n\n",
         {"POST /control-qq.php abc", "GET / close "}},
        {post + "Connection: close\r\nContent-Length: 16\r\n\r\n0123456789abcdef",
         {"POST /control-qq.php close 0123456789abcdef"}},
        {chunked + "3;x=y\r\nabc\r\n2\r\nde\r\n0\r\nT: 1\r\n\r\n", {"POST /control-qq.php abcde"}},
        {post + "Content-Length: 17\r\n\r\n", {"413"}},
        {post + "Content-Length: 99999999999999999999\r\n\r\n", {"413"}},
        {chunked + "8\r\n01234567\r\n9\r\n", {"413"}},
        {chunked + "1\r\na\r\n" + QByteArray("1\r\na\r\n").repeated(15) + "0\r\n\r\n",
         {"POST /control-qq.php " + QByteArray(16, 'a')}},
        {chunked + "1;" + QByteArray(1024, 'x') + "\r\n", {"400"}},
        {"GET /" + QByteArray(128, 'a'), {"431"}},
        {post + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\nabc", {"400"}},
        {post + "Content-Length: 1e1\r\n\r\n", {"400"}},
        {post + "Content-Length: 1\r\nContent-Length: 2\r\n\r\n", {"400"}},
        {post + "Transfer-Encoding: gzip\r\n\r\n", {"501"}},
        {chunked + "3\r\nabcX\r\n", {"400"}},
        {chunked + "x\r\n", {"400"}},
        {"GET / HTTP/1.1\r\nHost: x\r\nA: b\r\n c\r\n\r\n", {"400"}},
        {"GET / HTTP/2.0\r\n\r\n", {"400"}},
        {"GET a HTTP/1.1\r\n\r\n", {"400"}},
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n\x16\x03\x01\r\n\r\nGET / HTTP/1.1\r\nHost: x\r\n\r\n",
         {"GET / ", "400"}},
    };
    for (const auto& [bytes, seen] : cases) {
        EXPECT_EQ(readInPieces(bytes, bytes.size()), seen) << bytes.toStdString();
        // One byte at a time puts a break at each place where the reader could lose its state,
        // such as between CR and LF or inside a chunk size.
        EXPECT_EQ(readInPieces(bytes, 1), seen) << bytes.toStdString();
    }
}

TEST(HttpReader, LetsABodyComeOnlyWhenItFits)
{
    host::HttpReader reader(128, 16);
    QByteArray head =
        "POST / HTTP/1.1\r\nHost: x\r\nExpect: 100-Continue\r\nContent-Length: 3\r\n\r\n";
    // The head is complete but its body has not come, so there is no request yet, only a client
    // waiting for the word to go on.
    EXPECT_FALSE(reader.take(head));
    EXPECT_TRUE(reader.takeContinue());
    // Asking takes the permission away, so the client is told to continue just once.
    EXPECT_FALSE(reader.takeContinue());

    host::HttpReader older(128, 16);
    QByteArray olderHead = "POST / HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n";
    EXPECT_FALSE(older.take(olderHead));
    EXPECT_FALSE(older.takeContinue()) << "an HTTP/1.0 client waits for nothing";

    host::HttpReader refusing(128, 16);
    QByteArray tooLong =
        "POST / HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 17\r\n\r\n";
    EXPECT_FALSE(refusing.take(tooLong));
    // 17 bytes pass the limit of 16: the client is refused at once and not invited to send a body
    // that would be thrown away.
    EXPECT_FALSE(refusing.takeContinue());
    EXPECT_EQ(refusing.refusal(), host::WebResponse::tooLarge);
}

namespace {

using host::Millis;

/// The site over loopback, to clients that a browser would never be.
class SiteOverSockets : public Site {
protected:
    SiteOverSockets() { listen(); }

    // Replaces the host and opens its ports. A test that changes the limits calls this again after
    // the constructor did. The system picks the port anew each time, which is why the helpers ask
    // for httpPort() whenever they connect.
    void listen()
    {
        restart();
        host->listen();
    }

    // `sent` counts the bytes handed to the socket, some of which may never have left it; `closed`
    // is false if patience ran out first.
    struct Upload {
        QByteArray reply;
        qint64 sent = 0;
        bool closed = false;
    };

    /// Writes the head, then pieces of the body as fast as the host takes them, until the host
    /// closes the link or `bodySize` bytes are written; then waits for the host to close it.
    Upload upload(const QByteArray& head, const QByteArray& piece, qint64 bodySize,
                  Millis pause = 0ms)
    {
        QTcpSocket socket;
        Upload result;
        QObject::connect(&socket, &QTcpSocket::readyRead,
                         [&] { result.reply += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, host->httpPort());
        socket.write(head);
        // The condition does the work as well: each time it is asked it tops up the socket and
        // then lets the event loop run. With no more than about 64 KB waiting in the socket,
        // `sent` stays near what the host has really taken.
        result.closed = eventually([&] {
            while (socket.state() == QTcpSocket::ConnectedState && result.sent < bodySize
                   && socket.bytesToWrite() < 65'536) {
                socket.write(piece);
                result.sent += piece.size();
                // With a pause, one piece goes out in each round, and the event loop runs in
                // between, so that the host sees the pieces arrive one by one.
                if (pause > 0ms) {
                    QThread::msleep(pause.count());
                    break;
                }
            }
            return socket.state() == QTcpSocket::UnconnectedState;
        });
        return result;
    }

    /// Sends the request and, in the same segment, the end of what it sends, as `nc -N` does; then
    /// reads what comes until the host closes the link.
    QByteArray sendAndStopSending(const QByteArray& request) const
    {
        // A plain socket, because shutdown() can end the sending side alone and leave the other
        // open for the reply.
        const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(host->httpPort()),
                                  .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
        // The kernel completes the connection from the listen queue, so this blocking call does
        // not need the host to accept first.
        EXPECT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Held back by MSG_MORE, the request leaves with the end of the stream.
        ::send(peer, request.constData(), request.size(), MSG_MORE);
        ::shutdown(peer, SHUT_WR);
        QByteArray reply;
        eventually(
            [&] {
                char buffer[4096];
                // A blocking read would stop the event loop that the host needs to answer. Zero
                // bytes mean that the host ended the link, and EAGAIN only that nothing has come
                // yet.
                const ssize_t count = ::recv(peer, buffer, sizeof buffer, MSG_DONTWAIT);
                if (count > 0)
                    reply.append(buffer, count);
                return count == 0 || (count < 0 && errno != EAGAIN);
            },
            5s);
        ::close(peer);
        return reply;
    }

    // Posts the form if there is one and gets the page otherwise. The reply belongs to `network`
    // and is deleted with it; if patience ran out, it is returned unfinished.
    QNetworkReply* fetch(const QString& path, const QByteArray& form = {})
    {
        QNetworkRequest request(
            QUrl(QString("http://127.0.0.1:%1%2").arg(host->httpPort()).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = form.isEmpty() ? network.get(request) : network.post(request, form);
        eventually([reply] { return reply->isFinished(); });
        return reply;
    }

    static constexpr qint64 megabytes = 1 << 20;
    const QByteArray post = "POST /control-qq.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const QByteArray wholeForm = "log=anna&thm=3&text=q&ans_c=a&ans_w1=b&ans_w2=c&ans_w3=d";
    QNetworkAccessManager network;
};

} // namespace

TEST_F(SiteOverSockets, ABodyPastTheLimitIsRefusedBeforeItHasCome)
{
    const QByteArray kilobyte(1024, 'a');
    // 62914560 is 60 * 2^20, so the declared length agrees with what would be sent. The chunked
    // upload announces no total, and the host can refuse it only by counting; "400" is 1024 in
    // hex.
    const Upload declared =
        upload(post + "Content-Length: 62914560\r\n\r\n", kilobyte, 60 * megabytes);
    const Upload chunked = upload(post + "Transfer-Encoding: chunked\r\n\r\n",
                                  "400\r\n" + kilobyte + "\r\n", 60 * megabytes);
    for (const Upload& refused : {declared, chunked}) {
        EXPECT_TRUE(refused.closed);
        EXPECT_THAT(refused.reply, Begins("HTTP/1.1 413 Content Too Large\r\n"));
        // The margin covers what the buffers on both sides swallow before the refusal arrives.
        EXPECT_LT(refused.sent, 16 * megabytes);
    }
    // A single piece holds the whole body, padded with spaces to 16384 bytes, so a body size of 1
    // is enough to have it written once.
    const Upload fitting = upload(post + "Content-Length: 16384\r\nConnection: close\r\n\r\n",
                                  wholeForm + QByteArray(16384 - wholeForm.size(), ' '), 1);
    EXPECT_THAT(fitting.reply, Begins("HTTP/1.1 200 OK\r\n"));
    // Just the fitting form made a row.
    EXPECT_EQ(stored("SELECT count(*) FROM proposals").toInt(), 1);
}

/// Whether the reply is a 200 with as many bytes of body as it says.
bool isWholeAnswer(const QByteArray& reply)
{
    // The body begins 4 bytes after this, past the blank line. A reply cut short has fewer bytes
    // than its Content-Length and does not count.
    const qsizetype headEnd = reply.indexOf("\r\n\r\n");
    const auto length = QRegularExpression("\r\nContent-Length: (\\d+)\r\n").match(reply);
    return reply.startsWith("HTTP/1.1 200 OK\r\n") && headEnd > 0 && length.hasMatch()
           && reply.size() - headEnd - 4 == length.captured(1).toInt();
}

TEST_F(SiteOverSockets, APeerThatStopsSendingWithItsRequestGetsTheWholeAnswer)
{
    for (const QByteArray request :
         {"GET /app_html/n_help.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
          "GET /app_html/inet_test.txt HTTP/1.0\r\n\r\n"}) {
        int answered = 0;
        // The end of the stream comes along with the request, and a host that took it for a lost
        // link would drop the answer. Ten tries make a loss that happens only now and then show
        // up.
        for (int attempt = 0; attempt < 10; ++attempt)
            answered += isWholeAnswer(sendAndStopSending(request));
        EXPECT_EQ(answered, 10) << request.constData();
    }
}

TEST_F(SiteOverSockets, AMethodThatTheSiteHasNotIsRefusedAndTheOnesItHasAreNamed)
{
    for (const QByteArray method : {"PUT", "DELETE", "OPTIONS"}) {
        const QByteArray reply = sendAndStopSending(
            method + " /app_html/inet_test.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        EXPECT_THAT(reply, Begins("HTTP/1.1 405 Method Not Allowed\r\n")) << method.constData();
        // HTTP requires a 405 to list the methods that the resource does allow.
        EXPECT_THAT(reply, Holds("\r\nAllow: GET, HEAD, POST\r\n"));
    }
}

TEST_F(SiteOverSockets, ARequestThatTricklesOrALinkThatIdlesIsClosed)
{
    options.limits.webRequestTime = 300ms;
    listen();
    const QDeadlineTimer patience(3s);
    // At a byte every 50ms the 10000 bytes would take over eight minutes. A time limit that began
    // again with each byte would never run out, so this needs one for the request as a whole.
    const Upload trickle = upload(post + "Content-Length: 10000\r\n\r\n", "a", 10000, 50ms);
    EXPECT_THAT(trickle.reply, Begins("HTTP/1.1 408 Request Timeout\r\n"));
    // Without head or body the link just stays open. It is closed with no reply, since there was
    // no request to answer.
    const Upload idle = upload({}, {}, 0);
    EXPECT_TRUE(idle.closed);
    EXPECT_EQ(idle.reply, "");
    EXPECT_FALSE(patience.hasExpired());
}

TEST_F(SiteOverSockets, TheHelpOpensItselfInTheBrowserAtTheAddressThatItWasReadFrom)
{
    const QString body = fetch("/app_html/n_help.html")->readAll();
    EXPECT_THAT(body, Holds(QString("\"http://server_command/?action=4&amp;url=http://127.0.0.1:%1"
                                    "/app_html/n_help.html\"")
                                .arg(host->httpPort())));
}

TEST_F(SiteOverSockets, EveryKindOfResponseSaysWhatItMayLoad)
{
    // The first group is the hash of the page's style sheet, the second the targets that its forms
    // may post to.
    const QRegularExpression pagePolicy(
        "^default-src 'none'; style-src 'sha256-([^']+)'; img-src data:; form-action (.+); "
        "base-uri 'none'; frame-ancestors 'none'$");
    const struct {
        const char* path;
        const char* formTargets;
    } pages[] = {
        {"/app_html/n_help.html", "'none'"},
        {"/app_html/n_dis.html", "'none'"},
        {"/task_help/1_10.html", "'none'"},
        {"/authorize?redirect_uri=http://127.0.0.2:8058/sl_vk2.php", "http:"},
    };
    for (const auto& [path, formTargets] : pages) {
        QNetworkReply* reply = fetch(path);
        const QString body = reply->readAll();
        const auto policy = pagePolicy.match(reply->rawHeader("Content-Security-Policy"));
        ASSERT_TRUE(policy.hasMatch()) << path;
        EXPECT_EQ(policy.captured(2), formTargets);
        // A browser applies the sheet only if the hash covers the exact text between the tags; one
        // changed space would leave the page without its style.
        const QString sheet = body.section("<style>", 1).section("</style>", 0, 0);
        EXPECT_EQ(policy.captured(1),
                  QCryptographicHash::hash(sheet.toUtf8(), QCryptographicHash::Sha256).toBase64());
        EXPECT_EQ(reply->rawHeader("X-Content-Type-Options"), "nosniff");
    }
    QNetworkReply* proposal = fetch("/control-qq.php", wholeForm);
    EXPECT_EQ(proposal->readAll(), "result=ok");
    // A form's result, a plain text and a 404 have nothing to load, so they get the policy without
    // exceptions.
    for (QNetworkReply* reply : {proposal, fetch("/app_html/inet_test.txt"), fetch("/none")}) {
        EXPECT_EQ(reply->rawHeader("Content-Security-Policy"),
                  "default-src 'none'; frame-ancestors 'none'");
        EXPECT_EQ(reply->rawHeader("X-Content-Type-Options"), "nosniff");
    }
}

namespace {

/// A web listener of its own, which answers "/big" with 8 MB and anything else with 100 KB.
class WebLinks : public testing::Test {
protected:
    /// Listens with the limits as they are set by then.
    void listen()
    {
        // emplace() drops an earlier listener. Port 0 lets the system choose, and open() asks for
        // the choice.
        listener.emplace(limits, &answer);
        listener->listen(QHostAddress::LocalHost, 0);
    }

    static host::WebResponse answer(const host::WebRequest& request)
    {
        const qsizetype size = request.url.path() == "/big" ? 8 << 20 : 100'000;
        return host::WebResponse::plain(host::WebResponse::ok, QByteArray(size, 'x'));
    }

    std::unique_ptr<QTcpSocket> open(const QHostAddress& from, const QByteArray& requests) const
    {
        auto socket = std::make_unique<QTcpSocket>();
        // On Linux any 127.x.x.x address can be bound without setup, so one test can appear as
        // several machines. Binding has to come before connecting.
        socket->bind(from);
        socket->connectToHost(QHostAddress::LocalHost, listener->port());
        // The socket keeps these bytes until the connection stands.
        socket->write(requests);
        return socket;
    }

    // peek() leaves the bytes in the socket, so the same link can be asked again.
    static bool isServed(QTcpSocket& socket) { return socket.peek(15) == "HTTP/1.1 200 OK"; }

    host::Limits limits;
    std::optional<host::WebListener> listener;
};

} // namespace

TEST_F(WebLinks, APeerThatReadsNothingHoldsLittleAndIsCutOffInTime)
{
    limits.webRequestTime = 500ms;
    listen();
    const struct {
        const char* name;
        // Answered all at once, 300 requests would hold 30 MB for a peer that takes none of it.
        // The other peer asks for one large reply and for the link to close after it.
        QByteArray requests;
    } deafPeers[] = {
        {"pipelining", QByteArray("GET /picture HTTP/1.1\r\nHost: x\r\n\r\n").repeated(300)},
        {"closing", "GET /big HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"},
    };
    for (const auto& [name, requests] : deafPeers) {
        const std::unique_ptr<QTcpSocket> deaf = open(QHostAddress::LocalHost, requests);
        // With a buffer of one byte the client stops reading from the system, whose own buffers
        // then fill until the host can send no more.
        deaf->setReadBufferSize(1);
        QElapsedTimer lasted;
        lasted.start();
        qint64 mostHeld = 0;
        eventually(
            [&] {
                mostHeld = std::max(mostHeld, listener->unsentBytes());
                // There is no link yet at the very start, so a count of zero means something only
                // after the first 200ms.
                return lasted.elapsed() > 200 && listener->linkCount() == 0;
            },
            5s);
        EXPECT_LT(Millis(lasted.elapsed()), limits.webRequestTime + promptly) << name;
        // This bound fits replies of 100,000 bytes; the single 8 MB reply would pass it by itself.
        if (requests.count("GET") > 1) {
            EXPECT_LT(mostHeld, 2 * 100'000) << "more than one reply waited for the peer";
        }
    }
}

TEST_F(WebLinks, AnAddressAtItsLimitOfLinksIsRefusedAndAnotherIsNot)
{
    limits.webLinksPerAddress = 3;
    listen();
    const QByteArray request = "GET /page HTTP/1.1\r\nHost: x\r\n\r\n";
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int link = 0; link < 5; ++link)
        crowd.push_back(open(QHostAddress::LocalHost, request));
    const auto count = [&crowd](const std::function<bool(QTcpSocket&)>& what) {
        return std::ranges::count_if(crowd, [&](const auto& socket) { return what(*socket); });
    };
    const auto isClosed = [](QTcpSocket& socket) {
        return socket.state() == QTcpSocket::UnconnectedState;
    };
    // Waits until the fate of each link is known: three answered and two closed.
    ASSERT_TRUE(eventually([&] { return count(isServed) + count(isClosed) == 5; }));
    EXPECT_EQ(count(isServed), 3);

    const std::unique_ptr<QTcpSocket> other = open(QHostAddress("127.0.0.2"), request);
    EXPECT_TRUE(eventually([&] { return isServed(*other); }));
    QTcpSocket& leaving =
        **std::ranges::find_if(crowd, [](const auto& socket) { return isServed(*socket); });
    leaving.disconnectFromHost();
    // Three links of the crowd and the one from the other address made four; the count must fall
    // before the next attempt, or the address would still be at its limit.
    ASSERT_TRUE(eventually([this] { return listener->linkCount() == 3; }));
    const std::unique_ptr<QTcpSocket> again = open(QHostAddress::LocalHost, request);
    EXPECT_TRUE(eventually([&] { return isServed(*again); })) << "a link that left counts no more";
}

TEST_F(WebLinks, AnAddressHoldsAQuarterOfAFullShareAndItsTricklingLinksAreTheFirstToGo)
{
    // A quarter of 8 is 2, the most that one address may hold.
    limits.webLinksInAll = 8;
    listen();
    const auto from = [](int address) { return QHostAddress(QString("127.0.2.%1").arg(address)); };
    const auto isOpen = [](const auto& socket) {
        return socket->state() == QTcpSocket::ConnectedState;
    };
    // Each keeps its head coming, a byte at a time, and never ends it.
    std::vector<std::unique_ptr<QTcpSocket>> tricklers;
    for (int link = 0; link < 5; ++link)
        tricklers.push_back(open(from(1), "GET /page HT"));
    QTimer trickle;
    trickle.callOnTimeout([&tricklers] {
        for (const auto& socket : tricklers)
            socket->write("T");
    });
    trickle.start(50ms);
    ASSERT_TRUE(eventually([&] { return std::ranges::count_if(tricklers, isOpen) == 2; }))
        << "two links are a quarter of the share";
    letPass(100ms);

    const QByteArray request = "GET /page HTTP/1.1\r\nHost: x\r\n\r\n";
    std::vector<std::unique_ptr<QTcpSocket>> served;
    // Two links from each of three addresses stay within the quarter and, with the two tricklers,
    // fill all 8 places.
    for (const int address : {2, 2, 3, 3, 4, 4})
        served.push_back(open(from(address), request));
    ASSERT_TRUE(eventually([&] {
        return std::ranges::all_of(served, [](const auto& socket) { return isServed(*socket); });
    }));
    // The tricklers sent a byte within about the last 50ms, so by silence alone a served link
    // would be the first to go. The host has to look at whether a request was ever completed.
    letPass(300ms); // Idle for longer than a trickler's last byte.

    const std::unique_ptr<QTcpSocket> newcomer = open(from(5), request);
    EXPECT_TRUE(eventually([&] { return isServed(*newcomer); }, promptly)) << "the share was full";
    // The ninth link cost one trickler its place and none of the links that had been served.
    EXPECT_EQ(std::ranges::count_if(tricklers, isOpen), 1);
    EXPECT_TRUE(std::ranges::all_of(served, isOpen));
}

TEST_F(WebLinks, AHeadThatTricklesIsRefusedInItsOwnTime)
{
    // Only the time for the head is shortened; the time for a whole request keeps its default.
    limits.webHeadTime = 300ms;
    listen();
    const std::unique_ptr<QTcpSocket> trickler =
        open(QHostAddress::LocalHost, "GET /page HTTP/1.1\r\n");
    QTimer trickle;
    // Each write is a valid header line, so neither the syntax nor silence ends the link, only the
    // time that the head may take.
    trickle.callOnTimeout([&trickler] { trickler->write("X-A: b\r\n"); });
    trickle.start(50ms);
    QElapsedTimer lasted;
    lasted.start();
    EXPECT_TRUE(eventually([&] { return trickler->state() == QTcpSocket::UnconnectedState; }));
    EXPECT_LT(Millis(lasted.elapsed()), limits.webHeadTime + promptly);
    EXPECT_THAT(trickler->readAll(), Begins("HTTP/1.1 408 Request Timeout\r\n"));

    const std::unique_ptr<QTcpSocket> prompt =
        open(QHostAddress::LocalHost, "GET /page HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(eventually([&] { return isServed(*prompt); }));
    // Longer than the 300ms for a head, which therefore must not run while the link waits for its
    // next request.
    letPass(500ms);
    EXPECT_EQ(prompt->state(), QTcpSocket::ConnectedState)
        << "a link that waits between requests has the time of an idle link";
}
