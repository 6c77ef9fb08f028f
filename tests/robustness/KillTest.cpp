/*
 * Kills a running process at a random moment and checks that what it had acknowledged is still
 * there after a restart. The first test does this to the app, run as the scribe program, and the
 * second to the host while a duel is played over sockets. Both count acknowledgements up to the
 * kill, restart on the same data and compare. One item more than acknowledged is accepted, because
 * the kill can fall between storing and reporting. The seed fixes the delays, but not the exact
 * point at which the process dies.
 */
#include "robustness/Effort.h"
#include "support/AppTest.h"
#include "support/HostProcess.h"

#include <QDir>
#include <QTcpSocket>

#include <csignal>
#include <future>

namespace {

/// Kills the process after a while, whatever it and the test are doing then.
std::future<void> killSoon(qint64 processId, std::chrono::microseconds delay)
{
    // The destructor of a future from std::async blocks until the task is done, so a caller that
    // wants to go on working meanwhile must keep the returned future.
    return std::async(std::launch::async, [=] {
        std::this_thread::sleep_for(delay);
        ::kill(pid_t(processId), SIGKILL);
    });
}

/// The last number that the app had stored when it was killed; `first` - 1 for none.
int storeUntilKilled(const QString& homeDir, int first, Random& random)
{
    QProcess scribe;
    scribe.start(PACKAGE_DIR "/scribe", {homeDir, QString::number(first)});
    // Every other kill falls into the start-up, where the files are made.
    const int linesToAwait = 1 + random.below(2);
    QByteArray output;
    // The wait also ends when the process exits or stays silent until the timeout, so this cannot
    // loop for ever.
    while (output.count('\n') < linesToAwait && scribe.waitForReadyRead())
        output += scribe.readAll();
    // Waiting here makes sure that the signal is sent, up to 60 ms after the awaited line, before
    // the rest of the output is collected.
    killSoon(scribe.processId(), std::chrono::microseconds(random.below(60'000))).wait();
    scribe.waitForFinished();
    // The line "starting" is counted as well, hence the last - 1. With first = 5 and the lines
    // starting, 5 and 6, this gives 5 - 1 + 3 - 1 = 6.
    return first - 1 + int((output + scribe.readAll()).count('\n')) - 1;
}

TEST(Kill, TheAppKeepsEveryStoredMessageAndSetting)
{
    Random random(chosenSeed());
    std::optional<QTemporaryDir> home;
    int stored = 0;
    for (int round = 0; round < scaled(8); ++round) {
        // Four rounds share a home, so later kills hit storage that already holds data. Replacing
        // the directory object removes the old folder, and the numbering restarts with it.
        if (round % 4 == 0) {
            home.emplace();
            stored = 0;
        }
        const int acknowledged = storeUntilKilled(home->path(), stored + 1, random);
        // A scribe killed before its first number need not have written the settings, so they are
        // checked only after progress in this round.
        const bool hasWritten = acknowledged > stored;

        Phone phone;
        phone.options.homeDir = home->path();
        phone.start();
        phone.host().push("ok#3#anna#key#7#U#3000"); // The chat is the signed-in player's.
        // Messages are numbered from 1 without gaps in each home, so the count of new ones equals
        // the last number stored. The next round continues from it.
        stored = phone.app().store.chat.getNewMess("boris");
        ASSERT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1)) << "round " << round;
        if (hasWritten) {
            ASSERT_GE(phone.shell().settings.curBg, acknowledged);
            ASSERT_EQ(phone.shell().settings.pass, "secret");
        }
        ASSERT_THAT(QDir(phone.storageDir() + "/db").entryList({"*damaged*"}), IsEmpty());
        ASSERT_THAT(phone.faults(), IsEmpty());
    }
}

/// A player without an app, who waits for each answer.
class Caller {
public:
    explicit Caller(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected();
    }

    /// The first reply with one of these codes, or any error; nothing once the host is gone.
    std::optional<ReplyFrame> call(const CommandFrame& command, const QList<ReplyCode>& awaited)
    {
        // Data that has already arrived is read before waiting. Frames behind the returned one
        // stay in the reader for the next call, which passes over those it does not await.
        socket.write(encodeFrame(command.text()));
        do {
            reader.append(socket.readAll());
            while (const auto text = reader.getQr()) {
                const ReplyFrame reply = ReplyFrame::parse(*text);
                if (reply.status == ReplyStatus::error || awaited.contains(ReplyCode(reply.code)))
                    return reply;
            }
        } while (socket.waitForReadyRead());
        return std::nullopt;
    }

private:
    QTcpSocket socket;
    FrameReader reader;
};

class KilledHost : public testing::Test {
protected:
    using enum ReplyCode;

    void startDuel(int number)
    {
        Caller caller(server.gamePort);
        // The duel's number is part of the login, so a later duel on the same host registers new
        // accounts. The key from the reply is kept, since the later commands need it.
        for (int seat : {0, 1}) {
            const QString login = QString("p%1_%2").arg(number).arg(seat);
            const auto reply =
                caller.call(command::registerAccount(login + "@mail.example", login, "secret12", 1),
                            {newAccountLoginReply});
            players[seat] = {login, reply.value().fields.text(3)};
        }
        caller.call(command::invite(players[0], players[1].login, 1), {inviteSentReply});
        game = caller.call(command::acceptInvite(players[1], players[0].login), {gameStartsReply})
                   .value()
                   .fields.text(2);
    }

    /// Plays for both until the host is gone or the duel over; returns the answers it judged.
    int playOn()
    {
        Caller caller(server.gamePort);
        int judged = 0;
        // A player who got a verdict goes on; otherwise the turn passes to the other seat. Two
        // turns in a row without a verdict mean that neither can play, which ends the loop.
        for (int seat = 0, idleTurns = 0; idleTurns < 2;) {
            const Credentials& player = players[seat];
            // Each step replaces the reply that the next one looks at: a choice of theme leads to
            // a question, and a question to a verdict. If the host dies at any step, the reply is
            // empty and the loop ends without counting that answer.
            auto reply = caller.call(command::startPlay(player, game),
                                     {chooseThemeReply, gameQuestionReply, roundOverReply});
            if (reply && reply->is(chooseThemeReply))
                reply = caller.call(command::chooseThm(player, game, 1), {gameQuestionReply});
            if (reply && reply->is(gameQuestionReply))
                reply = caller.call(command::ansQst(player, game, 1),
                                    {rightAnswerReply, wrongAnswerReply});
            if (!reply)
                break;
            const bool wasJudged = reply->is(rightAnswerReply) || reply->is(wrongAnswerReply);
            judged += wasJudged;
            idleTurns = wasJudged ? 0 : idleTurns + 1;
            seat = wasJudged ? seat : 1 - seat;
        }
        return judged;
    }

    int answersOnBoard()
    {
        const auto reply =
            Caller(server.gamePort).call(command::getGame(players[0], game), {gameReply});
        // Marks 1 and 2 both stand for a judged answer; other characters in the text are not
        // counted.
        const QString marks = reply.value().fields.split(2, "!").text(11);
        return int(marks.count('1') + marks.count('2'));
    }

    HostProcess server;
    std::array<Credentials, 2> players;
    QString game;
};

TEST_F(KilledHost, KeepsEveryAnswerThatItJudged)
{
    constexpr int answersInADuel = 18;
    Random random(chosenSeed());
    // Starting from a full board makes the first round begin a duel. An unfinished duel is carried
    // over restarts, so its accounts and its game must survive too.
    int onBoard = answersInADuel;
    for (int round = 0; round < scaled(6); ++round) {
        if (onBoard == answersInADuel) {
            startDuel(round);
            onBoard = 0;
        }
        auto killing =
            killSoon(server.processId(), std::chrono::microseconds(random.below(200'000)));
        const int acknowledged = onBoard + playOn();
        // playOn can return before the signal is sent, when the duel is over early. Without this
        // wait the signal could go to a process id that no longer belongs to the host.
        killing.wait();
        server.kill();
        server.start();
        onBoard = answersOnBoard();
        ASSERT_THAT(onBoard, testing::AnyOf(acknowledged, acknowledged + 1)) << "round " << round;
    }
}

} // namespace
