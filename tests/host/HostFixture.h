#pragma once

#include "host/Host.h"
#include "protocol/Fields.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <list>

using namespace std::chrono_literals;

/// An app without a socket or a screen.
class TestApp : public host::Connection {
public:
    explicit TestApp(std::unique_ptr<host::Host>& host) : host(host) { connect(); }

    void connect() { id = host->connect(*this); }
    void send(const QString& frame) override { inbox.append(frame); }
    QHostAddress peerAddress() const override { return address; }
    void close() override { closed = true; }

    /// Sends a command and takes the first frame that follows it.
    QString call(const QStringList& wordAndFields);

    /// The same with the login and the key.
    QString ask(const QString& word, const QStringList& fields = {});

    /// One field of the reply to a signed command.
    QString field(int index, const QString& word, const QStringList& fields = {});

    /// Takes the frames with this code out of those that came unasked.
    QStringList take(int okCode);

    int coins() { return field(14, "update").toInt(); }
    int points() { return field(8, "update").toInt(); }

    QString login;
    QString key;
    QStringList inbox;
    QHostAddress address = QHostAddress::LocalHost;
    host::ConnectionId id = 0;

    /// The host hung up on it.
    bool closed = false;

private:
    std::unique_ptr<host::Host>& host;
};

/// A host on a hand-advanced clock. Its bank has four themes of twelve questions, whose right
/// answer is always "right".
class HostFixture : public testing::Test {
protected:
    HostFixture();

    void restart();
    void advance(host::Millis span);

    TestApp& connect();
    TestApp& signUp(const QString& login);
    QString signIn(const QString& login, const QString& password);
    host::WebResponse get(const QString& address);

    /// Two people in a new duel, of whom the first is to move. Returns its id.
    static QString startDuel(TestApp& first, TestApp& second);

    /// Plays until the turn passes, answering everything right or everything wrong.
    static void playTurn(TestApp& app, const QString& game, bool right);

    /// Plays against house players until the game is over.
    void playOut(TestApp& app, const QString& game, bool right);

    void setCoins(const TestApp& app, int coins);

    /// The first column of the first row of a query on the host's database.
    QVariant stored(const QString& sql);

    QTemporaryDir folder;
    host::Options options;
    QDateTime now{QDate(2031, 3, 10), QTime(12, 0), Qt::UTC};
    std::list<TestApp> apps;
    std::unique_ptr<host::Host> host;
};

/// The fields inside one field of a frame.
inline Fields recordOf(const QString& frame, int index, const QString& separator)
{
    return Fields(frame, "#").split(index, separator);
}

/// The number of a right or a wrong answer in a question record.
QString answerIn(const Fields& record, bool right, int firstAnswerField = 3);

MATCHER_P(Begins, prefix, "begins with " + QString(prefix).toStdString())
{
    return QString(arg).startsWith(prefix);
}

MATCHER_P(Holds, part, "holds " + QString(part).toStdString())
{
    return QString(arg).contains(part);
}
