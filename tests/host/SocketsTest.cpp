#include "host/HostFixture.h"
#include "host/RealTime.h"
#include "host/net/FramePacer.h"
#include "protocol/Frame.h"
#include "support/HostProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>

#include <numeric>

using testing::ElementsAre;

namespace {

/// Reads as the app does: at most two frames each time that bytes arrive.
struct TwoFrameReader {
    void read(const QByteArray& bytes)
    {
        reader.append(bytes);
        for (int pass = 0; pass < 2; ++pass) {
            if (const std::optional<QString> frame = reader.getQr())
                frames.append(*frame);
        }
    }

    FrameReader reader;
    QStringList frames;
};

struct Wire : TwoFrameReader {
    Wire(quint16 port, const QByteArray& bytes, const QHostAddress& from = {})
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { read(socket.readAll()); });
        if (!from.isNull())
            socket.bind(from);
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write(bytes);
    }

    QStringList await(int count)
    {
        eventually([&] { return frames.size() >= count; });
        return frames;
    }

    QTcpSocket socket;
};

/// A peer that writes and does not read: what it is sent stays in the kernel.
struct DeafWire {
    DeafWire(quint16 port, const QByteArray& bytes)
    {
        socket.setReadBufferSize(1);
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write(bytes);
    }

    /// Reads what came at last, which is how a socket learns that the host hung up.
    bool wasHungUpOn()
    {
        socket.setReadBufferSize(0);
        socket.readAll();
        return eventually([this] {
            socket.readAll();
            return socket.state() == QTcpSocket::UnconnectedState;
        });
    }

    QTcpSocket socket;
};

/// A host whose clock runs in real time, as it does when deployed.
class Sockets : public HostFixture {
protected:
    Sockets()
    {
        options.hashInBackground = true;
        options.frameGap = 1ms;
        started.start();
        clock.callOnTimeout([this] { now = startedAt.addMSecs(started.elapsed()); });
        clock.start(5ms);
        restart();
        host->listen();
    }

    /// A new player on a socket of its own, signed in with the key that it was given.
    struct Member {
        Member(quint16 port, const QString& login, const QHostAddress& from = {})
            : login(login), wire(port,
                                 encodeFrame(QStringList{"register", "", login + "@example.org",
                                                         login, "password", "password"}
                                                 .join("*-*-*")),
                                 from)
        {
            key = Fields(wire.await(2).value(0), "#").text(3);
            wire.frames.clear();
        }

        QByteArray command(const QString& word, const QStringList& fields = {}) const
        {
            return encodeFrame((QStringList{word, login, key} + fields).join("*-*-*"));
        }

        /// Sends a command and waits for the first frame that follows it.
        host::Millis timeToAnswer(const QString& word)
        {
            const qsizetype before = wire.frames.size();
            QElapsedTimer timer;
            timer.start();
            wire.socket.write(command(word));
            eventually([&] { return wire.frames.size() > before; });
            return host::Millis(timer.elapsed());
        }

        QString login;
        QString key;
        Wire wire;
    };

    /// What a rate that was full when the span began lets through by the next whole second.
    static double mostLetThrough(const host::Rate& rate, const QElapsedTimer& span)
    {
        return rate.burst + rate.perSecond * (1 + span.elapsed() / 1000);
    }

    /// So many new players on the same address, once its rates have their bursts again.
    std::list<Member> signUpMany(int count, const QString& prefix)
    {
        std::list<Member> members;
        for (int number = 0; number < count; ++number)
            members.emplace_back(host->gamePort(), prefix + QString::number(number));
        letPass(2s);
        return members;
    }

    /// Accounts whose password is "password", on a host that hashes and ticks as a deployed one
    /// does.
    void signUpWithCostlyPasswords(const QStringList& logins)
    {
        options.hashInBackground = false;
        restart();
        for (const QString& login : logins)
            signUp(login);
        stored(QString("UPDATE credentials SET password_hash = '%1'")
                   .arg(host::PasswordHasher().hash("password")));
        options.hasher = host::PasswordHasher();
        options.hashInBackground = true;
        restart();
        host->listen();
        ticker.callOnTimeout([this] { host->tick(); });
        ticker.start(50ms);
    }

    static QByteArray signInFrame(const QString& login, const QString& password)
    {
        return encodeFrame(QStringList{"login", "", login, password}.join("*-*-*"));
    }

    /// Signs in on a socket of its own and waits for the answer, which must let it in.
    host::Millis timeToSignIn(const QString& login, const char* address)
    {
        QElapsedTimer timer;
        timer.start();
        Wire wire(host->gamePort(), signInFrame(login, "password"), QHostAddress(address));
        // The first frame answers; pushes may follow it at once.
        EXPECT_THAT(wire.await(1).value(0), Begins("ok#3#" + login + "#"));
        return host::Millis(timer.elapsed());
    }

    const QByteArray getConfig = encodeFrame("getconfig");
    const QStringList registration{"register", "", "a@example.org", "anna", "password", "password"};
    const QDateTime startedAt = now;
    QElapsedTimer started;
    QTimer clock;
    QTimer ticker;
};

} // namespace

TEST(FramePacer, AnAppThatWasBusyThroughABurstStillGetsEveryFrame)
{
    TwoFrameReader app;
    QByteArray unread;
    host::FramePacer pacer(0ms, [&](const QByteArray& bytes) {
        unread += bytes;
        if (unread.contains("9") || !app.frames.isEmpty())
            app.read(std::exchange(unread, {}));
    });
    for (int number = 1; number <= 9; ++number)
        pacer.add(encodeFrame(QString::number(number)));
    EXPECT_TRUE(eventually([&] { return app.frames.size() == 9; }));
}

TEST_F(Sockets, HashingHoldsUpOnlyItsOwnConnection)
{
    TestApp& slow = connect();
    EXPECT_EQ(slow.call(registration), "no reply");
    EXPECT_EQ(slow.call({"getconfig"}), "no reply");
    EXPECT_EQ(connect().call({"getconfig"}), "ok#13#");
    TestApp& rival = connect();
    rival.call(registration);
    TestApp& gone = connect();
    gone.call(registration);
    host->disconnect(gone.id);

    ASSERT_TRUE(eventually([this] { return host->isIdle(); }));
    EXPECT_EQ(slow.inbox.last(), "ok#13#");
    EXPECT_THAT((QStringList{slow.inbox.first(), rival.inbox.first()}),
                testing::UnorderedElementsAre(Begins("ok#37#"), "error#14"));
}

TEST_F(Sockets, BadFramesHarmNobody)
{
    Wire bad(host->gamePort(), encodeFrame("") + QByteArray("\0\xff[*-**\xfe\0**-*]", 14)
                                   + encodeFrame(QString(100'000, 'x')) + getConfig);
    EXPECT_THAT(bad.await(4), ElementsAre("error#1", "error#1", "error#1", "ok#13#"));

    Wire flood(host->gamePort(), getConfig.repeated(5000));
    Wire good(host->gamePort(), encodeFrame(registration.join("*-*-*")) + getConfig);
    EXPECT_THAT(good.await(3), ElementsAre(Begins("ok#37#anna#"), "ok#15", "ok#13#"));
    EXPECT_TRUE(eventually([&] { return flood.socket.state() == QTcpSocket::UnconnectedState; }));
}

/// Sends its next guess as soon as the last one is answered, up to a bound.
struct Guesser : Wire {
    Guesser(quint16 port, const QString& login, const QHostAddress& from = {},
            int mostGuesses = 100)
        : Wire(port, {}, from), mostGuesses(mostGuesses), login(login)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { guessOnceAnswered(); });
        socket.write(guess());
    }

    /// Goes on guessing, up to the bound.
    void release(int guesses)
    {
        mostGuesses = guesses;
        guessOnceAnswered();
    }

    void guessOnceAnswered()
    {
        if (frames.size() == sent && sent < mostGuesses)
            socket.write(guess());
    }

    QByteArray guess()
    {
        return encodeFrame(
            QStringList{"login", "", login, QString("guess%1").arg(++sent)}.join("*-*-*"));
    }

    void stop() { mostGuesses = sent; }

    int mostGuesses;
    QString login;
    int sent = 0;
};

bool eachAnswered(const std::list<Guesser>& guessers)
{
    return std::ranges::none_of(guessers,
                                [](const Guesser& each) { return each.frames.isEmpty(); });
}

/// Each guess was answered, but for the last one of a link that the host hung up on.
bool eachGuessAnswered(const std::list<Guesser>& guessers)
{
    return std::ranges::all_of(guessers, [](const Guesser& each) {
        const bool hungUp = each.socket.state() == QTcpSocket::UnconnectedState;
        return each.frames.size() == each.sent || (hungUp && each.frames.size() == each.sent - 1);
    });
}

qsizetype countOf(const std::list<Guesser>& guessers, const QString& frame)
{
    return std::accumulate(
        guessers.begin(), guessers.end(), qsizetype(0),
        [&](qsizetype sum, const Guesser& each) { return sum + each.frames.count(frame); });
}

/// Each guess was checked and refused, or held for its login or its address.
bool allRefused(const std::list<Guesser>& guessers)
{
    return std::ranges::all_of(guessers, [](const Guesser& guesser) {
        return std::ranges::all_of(guesser.frames, [](const QString& frame) {
            return frame == "error#10" || frame == "error#17" || frame == "error#31";
        });
    });
}

TEST_F(Sockets, AHundredLinksGuessingAtOneLoginAreRefusedAndDoNotSlowAnotherSignIn)
{
    signUpWithCostlyPasswords({"anna", "boris"});
    std::list<Guesser> guessers;
    for (int link = 0; link < 100; ++link)
        guessers.emplace_back(host->gamePort(), "anna", QHostAddress(), 1);
    // Before they flood, and so before any is hung up on.
    ASSERT_TRUE(eventually([&] { return eachAnswered(guessers); }))
        << "each guess that had to wait for a check is answered when its turn comes";
    for (Guesser& guesser : guessers)
        guesser.release(100);
    QElapsedTimer elapsed;
    elapsed.start();
    eventually([&] { return elapsed.elapsed() > 1500; });

    EXPECT_LT(timeToSignIn("boris", "127.0.0.2"), promptly)
        << "it waits for the hashing of the guesses";
    // Held guesses are answered at once, so their links flood, and some are hung up on.
    for (Guesser& guesser : guessers)
        guesser.stop();
    EXPECT_TRUE(eventually([&] { return eachGuessAnswered(guessers); }));
    EXPECT_TRUE(allRefused(guessers));
    const qsizetype checked = countOf(guessers, "error#10");
    EXPECT_GT(checked, options.limits.freeSignInFailuresPerLogin) << "the free ones were checked";
    EXPECT_LE(checked, 11) << "guesses sent together were checked no faster than one after another";
}

TEST_F(Sockets, AHeldSignInIsAnsweredAtOnceWithWhatHoldsItAndHoldsUpNothingBehindIt)
{
    options.limits.freeSignInFailuresPerLogin = 1;
    options.limits.freeSignInFailuresPerAddress = 2;
    options.limits.firstSignInDelay = options.limits.longestSignInDelay;
    signUpWithCostlyPasswords({"anna", "boris"});
    // Two failures hold anna's login, and a third, at another login, the guesser's address.
    Wire guesser(host->gamePort(),
                 signInFrame("anna", "guess1") + signInFrame("anna", "guess2")
                     + signInFrame("nobody", "guess3"),
                 QHostAddress("127.0.0.3"));
    ASSERT_THAT(guesser.await(3), testing::Each("error#10"));

    QElapsedTimer timer;
    timer.start();
    Wire owner(host->gamePort(), signInFrame("anna", "password").repeated(6) + getConfig);
    const QString held = "error#17";
    EXPECT_THAT(owner.await(7), ElementsAre(held, held, held, held, held, held, "ok#13#"));
    EXPECT_LT(host::Millis(timer.elapsed()), promptly);

    Wire neighbour(host->gamePort(), signInFrame("boris", "password") + getConfig,
                   QHostAddress("127.0.0.3"));
    EXPECT_THAT(neighbour.await(2), ElementsAre("error#31", "ok#13#"));
    EXPECT_LT(timeToSignIn("boris", "127.0.0.2"), promptly);
}

TEST_F(Sockets, AGuesserSpreadOverLoginsAndAddressesLeavesACleanSignInFast)
{
    QStringList logins{"boris", "carol"};
    constexpr int spread = 40;
    for (int number = 0; number < spread; ++number)
        logins.append(QString("user%1").arg(number));
    signUpWithCostlyPasswords(logins);
    std::list<Guesser> guessers;
    for (int number = 0; number < spread; ++number)
        guessers.emplace_back(host->gamePort(), logins[number + 2],
                              QHostAddress(QString("127.0.1.%1").arg(number + 1)));
    // Their first guesses are as clean as anybody's sign-in.
    ASSERT_TRUE(eventually([&] { return eachAnswered(guessers); }));

    EXPECT_LT(timeToSignIn("boris", "127.0.0.2"), promptly);
    EXPECT_LT(timeToSignIn("carol", "127.0.1.1"), promptly) << "from a guesser's own address";
    EXPECT_TRUE(allRefused(guessers));
}

TEST_F(Sockets, ACampusSignsInTogetherWhileAGuesserBehindItMeetsTheLimits)
{
    QStringList students;
    for (int number = 0; number < 40; ++number)
        students.append(QString("student%1").arg(number));
    signUpWithCostlyPasswords(students);
    const QHostAddress campus("127.0.0.4");
    std::list<Wire> apps;
    for (const QString& student : students)
        apps.emplace_back(host->gamePort(), signInFrame(student, "password"), campus);
    const auto answered = [](const std::list<Wire>& wires) {
        return std::ranges::none_of(wires, [](const Wire& each) { return each.frames.isEmpty(); });
    };
    const auto count = [](const std::list<Wire>& wires, const QString& prefix) {
        return std::ranges::count_if(
            wires, [&](const Wire& each) { return each.frames.value(0).startsWith(prefix); });
    };
    ASSERT_TRUE(eventually([&] { return answered(apps); }));
    EXPECT_EQ(count(apps, "ok#3#"), students.size());

    std::list<Wire> guesses;
    for (const QString& student : students)
        guesses.emplace_back(host->gamePort(), signInFrame(student, "guess"), campus);
    ASSERT_TRUE(eventually([&] { return answered(guesses); }));
    const int free = options.limits.freeSignInFailuresPerAddress;
    EXPECT_EQ(count(guesses, "error#10"), free + 1)
        << "guesses sent together were checked no faster than one after another";
    EXPECT_EQ(count(guesses, "error#31"), students.size() - free - 1);
}

TEST_F(Sockets, PlayersBehindOneAddressAreEachHeldToTheirOwnRateAndAFloodFromItStillWaits)
{
    const host::Rate address{.perSecond = 5, .burst = 10};
    options.limits.addressCommands = address;
    restart();
    host->listen();
    std::list<Member> players = signUpMany(10, "player");
    Wire flood(host->gamePort(), getConfig.repeated(40));
    QElapsedTimer span;
    span.start();

    host::Millis slowest = 0ms;
    for (int poll = 0; poll < 4; ++poll) {
        QElapsedTimer timer;
        timer.start();
        std::map<const Member*, qsizetype> before;
        for (Member& player : players) {
            before[&player] = player.wire.frames.size();
            player.wire.socket.write(player.command("update", {"0", ""}));
        }
        EXPECT_TRUE(eventually([&] {
            return std::ranges::all_of(players, [&](const Member& player) {
                return player.wire.frames.size() > before[&player];
            });
        }));
        slowest = std::max(slowest, host::Millis(timer.elapsed()));
        letPass(1s);
    }
    EXPECT_LT(slowest, promptly) << "ten players polling twice as fast as their address may";
    EXPECT_LE(flood.frames.size(), mostLetThrough(address, span));
    EXPECT_EQ(flood.socket.state(), QTcpSocket::ConnectedState) << "it waits, and is not cut off";
}

TEST_F(Sockets, ManyAccountsAtOneAddressAreHeldToItsCeilingAndWaitRatherThanBeCutOff)
{
    const host::Rate ceiling{.perSecond = 20, .burst = 20};
    options.limits.addressPlayerCommands = ceiling;
    restart();
    host->listen();
    std::list<Member> accounts = signUpMany(5, "flooder");
    Member neighbour(host->gamePort(), "neighbour", QHostAddress("127.0.0.2"));
    QElapsedTimer span;
    span.start();
    const auto answered = [&accounts] {
        qsizetype frames = 0;
        for (const Member& account : accounts)
            frames += account.wire.frames.size();
        return frames;
    };
    const qsizetype before = answered();
    for (Member& account : accounts)
        account.wire.socket.write(account.command("update", {"0", ""}).repeated(50));

    letPass(1s);
    EXPECT_LT(neighbour.timeToAnswer("getfriends"), promptly) << "from another address";
    const qsizetype within = answered() - before;
    EXPECT_GE(within, ceiling.burst);
    EXPECT_LE(within, mostLetThrough(ceiling, span));
    for (const Member& account : accounts)
        EXPECT_EQ(account.wire.socket.state(), QTcpSocket::ConnectedState) << "they wait";
}

TEST_F(Sockets, RegistrationsFromOneAddressAreLimitedAndDoNotSlowAnotherSignIn)
{
    // Fewer than by default, for a shorter test; the flood still fills the hashing threads for
    // longer than a sign-in may take.
    options.limits.registrationsPerAddress.burst = 30;
    signUpWithCostlyPasswords({"boris", "carol"});
    std::list<Wire> flood;
    for (int link = 0; link < 40; ++link) {
        const QString login = QString("flood%1").arg(link);
        flood.emplace_back(host->gamePort(),
                           encodeFrame(QStringList{"register", "", login + "@example.org", login,
                                                   "password", "password"}
                                           .join("*-*-*")),
                           QHostAddress("127.0.0.3"));
    }
    const auto answered = [&flood](const QString& prefix) {
        return std::ranges::count_if(
            flood, [&](const Wire& each) { return each.frames.value(0).startsWith(prefix); });
    };
    ASSERT_TRUE(eventually([&] { return answered("ok#37#") > 0; }));

    EXPECT_LT(timeToSignIn("boris", "127.0.0.2"), promptly);
    EXPECT_LT(timeToSignIn("carol", "127.0.0.3"), promptly) << "from the flood's own address";
    EXPECT_TRUE(eventually([&] { return answered("ok#37#") + answered("error#17") == 40; }));
    EXPECT_EQ(answered("ok#37#"), 30);
}

TEST_F(Sockets, TheSiteAnswersOverHttpAndATakenPortIsReported)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(
        QUrl(QString("http://127.0.0.1:%1/app_html/inet_test.txt").arg(host->httpPort()))));
    ASSERT_TRUE(eventually([reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->readAll(), "ok");

    options.httpPort = host->httpPort();
    host::Host second(options, [this] { return now; });
    EXPECT_THROW(second.listen(), std::runtime_error);
}

TEST_F(Sockets, AFloodOfOnePlayerHoldsUpNobodyElseAndIsHungUpOn)
{
    options.limits.heldCommands = {.perSecond = 1, .burst = 20};
    restart();
    host->listen();
    Member flooder(host->gamePort(), "flooder");
    Member bystander(host->gamePort(), "bystander");
    const QByteArray walks = flooder.command("getrank2", {"1", "1", "1", "", "0"}).repeated(2400);
    std::list<DeafWire> flood;
    for (int link = 0; link < 20; ++link)
        flood.emplace_back(host->gamePort(), walks);

    host::Millis slowest = 0ms;
    QElapsedTimer span;
    span.start();
    while (span.elapsed() < 3000) {
        slowest = std::max(slowest, bystander.timeToAnswer("getfriends"));
        letPass(100ms);
    }
    EXPECT_LT(slowest, promptly);
    EXPECT_TRUE(std::ranges::all_of(flood, &DeafWire::wasHungUpOn))
        << "its links kept waiting for their turn, and the sender ran out of patience";
}

TEST_F(Sockets, AChatFloodIsTheSendersProblemNotTheRecipients)
{
    Member sender(host->gamePort(), "sender");
    Member recipient(host->gamePort(), "recipient");
    Member friendly(host->gamePort(), "friendly");
    QElapsedTimer span;
    span.start();
    std::list<Wire> flood;
    for (int link = 0; link < 10; ++link)
        flood.emplace_back(host->gamePort(),
                           sender.command("sendmess", {"recipient", "spam", "2"}).repeated(60));
    const QString refused = "error#19#recipient#spam";
    ASSERT_TRUE(eventually([&] { return flood.back().frames.contains(refused); }))
        << "refused as undelivered, which the app keeps and sends again later";

    friendly.wire.socket.write(friendly.command("sendmess", {"recipient", "hello", "2"}));
    EXPECT_THAT(friendly.wire.await(1), ElementsAre("ok#11#recipient#hello"));
    EXPECT_TRUE(eventually([&] { return recipient.wire.frames.contains("ok#10#friendly#hello"); }));
    EXPECT_LT(recipient.timeToAnswer("getfriends"), promptly);
    EXPECT_EQ(recipient.wire.socket.state(), QTcpSocket::ConnectedState);
    const host::Rate chat = options.limits.chatMessages;
    EXPECT_LE(recipient.wire.frames.count("ok#10#sender#spam"), mostLetThrough(chat, span));
}

TEST_F(Sockets, ManySendersAtOnceLeaveTheRecipientsLinkOpen)
{
    options.frameGap = host::Options().frameGap;
    restart();
    host->listen();
    Member recipient(host->gamePort(), "recipient");
    Member friendly(host->gamePort(), "friendly");
    std::list<Member> senders;
    for (int sender = 0; sender < 40; ++sender)
        senders.emplace_back(host->gamePort(), QString("sender%1").arg(sender));
    QElapsedTimer span;
    span.start();
    std::list<Wire> flood;
    quint32 address = QHostAddress("127.0.1.1").toIPv4Address();
    for (const Member& sender : senders)
        flood.emplace_back(host->gamePort(),
                           sender.command("sendmess", {"recipient", "spam", "2"}).repeated(20),
                           QHostAddress(address++));
    ASSERT_TRUE(eventually([&] {
        return std::ranges::all_of(flood,
                                   [](const Wire& wire) { return wire.frames.size() == 20; });
    }));

    const host::Rate incoming = options.limits.incomingChatMessages;
    // Until the recipient's rate has room again.
    letPass(host::Millis(static_cast<long long>(1000 / incoming.perSecond)));
    friendly.wire.socket.write(friendly.command("sendmess", {"recipient", "hello", "2"}));
    EXPECT_THAT(friendly.wire.await(1), ElementsAre("ok#11#recipient#hello"));
    EXPECT_TRUE(eventually([&] { return recipient.wire.frames.contains("ok#10#friendly#hello"); }));
    EXPECT_EQ(recipient.wire.socket.state(), QTcpSocket::ConnectedState);
    EXPECT_LE(recipient.wire.frames.filter(QRegularExpression("^ok#10#sender")).size(),
              mostLetThrough(incoming, span));
}

TEST_F(Sockets, AnAddressHoldsSoManyLinksAndAnIdleLinkIsClosed)
{
    options.limits.linksPerAddress = 3;
    options.limits.idleLinkTimeout = 1s;
    restart();
    host->listen();
    std::list<Wire> links;
    for (int link = 0; link < 3; ++link)
        links.emplace_back(host->gamePort(), getConfig);
    for (Wire& link : links)
        EXPECT_THAT(link.await(1), ElementsAre("ok#13#"));
    Wire beyond(host->gamePort(), getConfig);
    Wire elsewhere(host->gamePort(), getConfig, QHostAddress("127.0.0.2"));
    EXPECT_THAT(elsewhere.await(1), ElementsAre("ok#13#"));
    EXPECT_TRUE(eventually([&] { return beyond.socket.state() == QTcpSocket::UnconnectedState; }));
    EXPECT_THAT(beyond.frames, testing::IsEmpty());

    Wire& busy = links.front();
    QElapsedTimer span;
    span.start();
    while (span.elapsed() < 2500) {
        busy.socket.write(getConfig);
        letPass(200ms);
    }
    EXPECT_EQ(busy.socket.state(), QTcpSocket::ConnectedState);
    for (const Wire* idle : {&*std::next(links.begin()), &links.back(), &elsewhere})
        EXPECT_EQ(idle->socket.state(), QTcpSocket::UnconnectedState);
    EXPECT_THAT(Wire(host->gamePort(), getConfig).await(1), ElementsAre("ok#13#"))
        << "the address has room again";
}

/// Counts the lines of the host's log that begin with a text, while it lives.
class LoggedLines {
public:
    explicit LoggedLines(const QString& beginning)
    {
        wanted = beginning;
        lines.storeRelaxed(0);
        QLoggingCategory::setFilterRules("cortamendix.host.info=true");
        previous = qInstallMessageHandler(&note);
    }

    ~LoggedLines()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules({});
    }

    Q_DISABLE_COPY_MOVE(LoggedLines)

    int count() const { return lines.loadRelaxed(); }

private:
    static void note(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (message.startsWith(wanted))
            lines.ref();
    }

    static inline QString wanted;
    static inline QAtomicInt lines;
    QtMessageHandler previous;
};

TEST_F(Sockets, TheLinksThatTakeNothingGoBeforeTheirAddressHoldsTooMuch)
{
    const LoggedLines closedForTheirAddress("Its address held too many bytes");
    options.limits.unreadBytesPerAddress = 400'000;
    // Only the address's limit is tried here, and without gaps between the frames.
    options.limits.unreadBytes = 1'000'000'000;
    options.limits.frameBacklog = 100'000;
    options.frameGap = 0ms;
    options.limits.playerCommands = options.limits.addressCommands = options.limits.chatMessages =
        options.limits.incomingChatMessages = {.perSecond = 100'000, .burst = 100'000};
    restart();
    host->listen();
    Member sink(host->gamePort(), "sink");
    Member neighbour(host->gamePort(), "neighbour");
    Member sender(host->gamePort(), "sender");
    std::list<Wire> deaf;
    for (int link = 0; link < 3; ++link) {
        Wire& wire = deaf.emplace_back(
            host->gamePort(),
            encodeFrame(QStringList{"login", "", "sink", "password"}.join("*-*-*")));
        ASSERT_THAT(wire.await(1).value(0), Begins("ok#3#sink#"));
        wire.socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        wire.socket.setReadBufferSize(1);
        QObject::disconnect(&wire.socket, &QTcpSocket::readyRead, nullptr, nullptr);
    }
    // The longest message that the host relays, 300 bytes in UTF-8: 6.4 MB for each link, past
    // the 4 MB that the kernel may take in for a peer that reads nothing.
    const QString text(100, QChar(0x4E2D));
    constexpr int messages = 20'000;
    sender.wire.socket.write(sender.command("sendmess", {"sink", text, "2"}).repeated(messages));

    // Under the sanitizers the host takes about 25 s to answer them all.
    constexpr auto patience = std::chrono::seconds(90);
    ASSERT_TRUE(eventually([&] { return sender.wire.frames.size() == messages; }, patience));
    // A peer that takes nothing may never hear of the close, so the host's word is the test.
    EXPECT_TRUE(eventually([&] { return closedForTheirAddress.count() == 3; }))
        << "each took nothing, and their address held more than its share";
    EXPECT_EQ(sink.wire.socket.state(), QTcpSocket::ConnectedState);
    EXPECT_LT(neighbour.timeToAnswer("getfriends"), promptly);
    EXPECT_EQ(neighbour.wire.socket.state(), QTcpSocket::ConnectedState);
}

TEST_F(Sockets, EverySenderToldOfADeliveryHasItsMessageArrive)
{
    options.hashInBackground = false;
    options.frameGap = 500ms; // So that the recipient's frames wait.
    options.limits.frameBacklog = 3;
    options.limits.chatMessages =
        options.limits.incomingChatMessages = {.perSecond = 1000, .burst = 1000};
    restart();
    host->disconnect(signUp("recipient").id); // Present only on its socket.
    const TestApp& sender = signUp("sender");
    host->listen();
    Wire recipient(host->gamePort(),
                   encodeFrame(QStringList{"login", "", "recipient", "password"}.join("*-*-*")));
    ASSERT_THAT(recipient.await(1).value(0), Begins("ok#3#recipient#"));
    std::list<Wire> senders;
    for (int link = 0; link < 12; ++link)
        senders.emplace_back(host->gamePort(), QByteArray());
    letPass(200ms);
    // All at once, so that the host reads them in one turn.
    for (Wire& link : senders) {
        link.socket.write(encodeFrame(
            QStringList{"sendmess", "sender", sender.key, "recipient", "hi", "2"}.join("*-*-*")));
        link.socket.flush();
    }
    ASSERT_TRUE(eventually([&] {
        return std::ranges::all_of(senders,
                                   [](const Wire& link) { return !link.frames.isEmpty(); });
    }));
    const auto answered = [&senders](const QString& frame) {
        return std::ranges::count_if(
            senders, [&frame](const Wire& link) { return link.frames.value(0) == frame; });
    };
    const qsizetype delivered = answered("ok#11#recipient#hi");
    EXPECT_EQ(delivered + answered("error#19#recipient#hi"), 12)
        << "the app keeps a message that was not delivered, and sends it again later";
    EXPECT_LT(delivered, 12) << "the recipient's link had room for so many";

    const auto arrived = [&recipient] { return recipient.frames.count("ok#10#sender#hi"); };
    eventually([&] { return arrived() >= delivered; });
    letPass(2 * options.frameGap);
    EXPECT_EQ(arrived(), delivered);
    EXPECT_EQ(recipient.socket.state(), QTcpSocket::ConnectedState);
}

TEST_F(Sockets, ALinkCutForItsWaitingFramesIsAtOnceNobodysAndEndsAfterThem)
{
    const LoggedLines cutForFrames("Too many frames waited for it");
    options.hashInBackground = false;
    options.frameGap = 200ms;
    options.limits.frameBacklog = 3;
    restart();
    host->listen();
    TestApp& sender = signUp("sender");
    Member recipient(host->gamePort(), "recipient");
    const QByteArray asks = recipient.command("getfriends");
    recipient.wire.socket.write(asks.repeated(20));
    ASSERT_TRUE(eventually([&] { return cutForFrames.count() == 1; }));

    EXPECT_EQ(sender.ask("sendmess", {"recipient", "hi", "2"}), "error#19#recipient#hi")
        << "its player has no other link, and is away";
    EXPECT_TRUE(
        eventually([&] { return recipient.wire.socket.state() == QTcpSocket::UnconnectedState; }));
    EXPECT_GE(recipient.wire.frames.size(), options.limits.frameBacklog) << "those that waited";
    EXPECT_LT(recipient.wire.frames.size(), 20);
    EXPECT_EQ(recipient.wire.frames.filter(QRegularExpression("^ok#61#")), recipient.wire.frames);
}

TEST_F(Sockets, AnAddressHoldsAQuarterOfAFullShareAndANewcomerClosesTheLongestIdleLinkOfTheMost)
{
    options.limits.gameLinksInAll = 8;
    restart();
    host->listen();
    std::list<Wire> links;
    const auto open = [&](int address) -> Wire& {
        Wire& link = links.emplace_back(host->gamePort(), getConfig,
                                        QHostAddress(QString("127.0.2.%1").arg(address)));
        EXPECT_THAT(link.await(1), ElementsAre("ok#13#"));
        letPass(10ms); // So that no two links are idle for as long.
        return link;
    };
    open(1); // Idle the longest, though alone on its address.
    Wire& busy = open(2);
    const Wire& idle = open(2);
    Wire beyond(host->gamePort(), getConfig, QHostAddress("127.0.2.2"));
    EXPECT_TRUE(eventually([&] { return beyond.socket.state() == QTcpSocket::UnconnectedState; }));
    EXPECT_THAT(beyond.frames, testing::IsEmpty()) << "two links are a quarter of the share";
    for (const int address : {3, 3, 4, 4, 5})
        open(address);
    busy.socket.write(getConfig);
    ASSERT_THAT(busy.await(2), ElementsAre("ok#13#", "ok#13#"));

    Wire newcomer(host->gamePort(), getConfig, QHostAddress("127.0.2.6"));
    EXPECT_THAT(newcomer.await(1), ElementsAre("ok#13#")) << "the share was full";
    eventually([&] { return idle.socket.state() == QTcpSocket::UnconnectedState; });
    int position = 0;
    for (const Wire& link : links) {
        const auto expected =
            &link == &idle ? QTcpSocket::UnconnectedState : QTcpSocket::ConnectedState;
        EXPECT_EQ(link.socket.state(), expected) << "link " << position++;
    }
}

/// Links that connect from the addresses in turn and send nothing.
std::list<QTcpSocket> idleLinks(quint16 port, int count,
                                const QStringList& addresses = {"127.0.3.1", "127.0.3.2",
                                                                "127.0.3.3"})
{
    std::list<QTcpSocket> links;
    for (int link = 0; link < count; ++link) {
        QTcpSocket& socket = links.emplace_back();
        socket.bind(QHostAddress(addresses[link % addresses.size()]));
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    return links;
}

bool answersGetConfig(quint16 port, const QHostAddress& from, host::Millis patience)
{
    const Wire game(port, encodeFrame("getconfig"), from);
    return eventually([&] { return game.frames.contains("ok#13#"); }, patience);
}

bool servesPage(quint16 port, const QHostAddress& from, host::Millis patience)
{
    QTcpSocket web;
    web.bind(from);
    web.connectToHost(QHostAddress::LocalHost, port);
    web.write("GET /app_html/inet_test.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    return eventually([&] { return web.peek(15) == "HTTP/1.1 200 OK"; }, patience);
}

TEST(Descriptors, IdleLinksOfOnePortLeaveTheOtherRoom)
{
    HostProcess host(128);
    const QHostAddress newcomer("127.0.3.4");
    std::list<QTcpSocket> idleWeb = idleLinks(host.httpPort, 280);
    letPass(500ms);
    EXPECT_TRUE(answersGetConfig(host.gamePort, newcomer, 2 * promptly));

    idleWeb.clear();
    std::list<QTcpSocket> idleGame = idleLinks(host.gamePort, 300);
    letPass(500ms);
    EXPECT_TRUE(servesPage(host.httpPort, newcomer, 2 * promptly));
}

TEST(Descriptors, OneAddressFullOfIdleLinksLeavesAnotherAnsweredOnEitherPort)
{
    HostProcess host(128);
    std::list<QTcpSocket> idleGame = idleLinks(host.gamePort, 150, {"127.0.3.5"});
    std::list<QTcpSocket> idleWeb = idleLinks(host.httpPort, 150, {"127.0.3.5"});
    letPass(500ms);
    const QHostAddress newcomer("127.0.3.6");
    EXPECT_TRUE(answersGetConfig(host.gamePort, newcomer, promptly));
    EXPECT_TRUE(servesPage(host.httpPort, newcomer, promptly));
}
