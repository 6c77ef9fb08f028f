/*
 * Plays a fuzzed script of two players against a real host and stops when a reply shows that a
 * command ended in an exception. World signs up both players, then turns each script line into a
 * command, a wait or a change of player. Replies come back through Player, which keeps the login
 * and session key that later commands are signed with.
 */
#include "host/Host.h"
#include "protocol/Commands.h"
#include "protocol/ReplyFrame.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// An input is a script, one step a line: "word|field|field" is a command that the player signs,
// ">word|field" one sent as it is, "+" lets time pass, and an empty line changes the player.

namespace {

using namespace std::chrono_literals;

struct Player : host::Connection {
    void send(const QString& frame) override
    {
        const ReplyFrame reply = ReplyFrame::parse(frame);
        // The host answers so when a command ended in an exception.
        if (reply.is(ErrorCode::serverOverloadError) || reply.status == ReplyStatus::other)
            qFatal("the host answered: %s", qPrintable(frame));
        // Both replies carry the login and key in fields 2 and 3. Taking them each time keeps the
        // signature valid after a script signs in again.
        if (reply.is(ReplyCode::newAccountLoginReply) || reply.is(ReplyCode::loginReply))
            credentials = {reply.fields.text(2), reply.fields.text(3)};
    }

    host::ConnectionId id = 0;
    Credentials credentials;
};

class World {
public:
    // Both players are registered before the script starts, so its first line can already be a
    // signed command.
    World()
    {
        join(players[0], "anna");
        join(players[1], "boris");
    }

    void play(const QString& script)
    {
        size_t seat = 0;
        for (const QString& line : script.split('\n')) {
            if (line.isEmpty())
                seat = 1 - seat;
            else if (line.startsWith('+'))
                wait(1s * line.size() * line.size());
            else
                say(players.at(seat), line.split('|'));
        }
    }

private:
    void join(Player& player, const QString& login)
    {
        player.id = server.connect(player);
        server.receive(
            player.id,
            command::registerAccount(login + "@mail.example", login, "secret12", 1).text());
    }

    void say(const Player& player, QStringList parts)
    {
        // A signed line gets the login and key right after its word: word|field becomes word,
        // login, key, field. With the > mark the script supplies every field itself, so it can
        // also send wrong or absent credentials.
        if (parts.first().startsWith('>'))
            parts.first().remove(0, 1);
        else
            parts =
                QStringList{parts.first(), player.credentials.login, player.credentials.sessionKey}
                + parts.mid(1);
        server.receive(player.id, parts.join("*-*-*"));
    }

    void wait(std::chrono::seconds duration)
    {
        now += duration;
        server.tick();
    }

    QTemporaryDir folder;
    // A fixed start, moved only by wait, so the same input always plays at the same times.
    QDateTime now{QDate(2026, 3, 9), QTime(18, 5), Qt::UTC};
    std::array<Player, 2> players;
    // Declared last because it uses the folder and reads now through the lambda: members are built
    // in order and destroyed in reverse, so both outlive the host.
    host::Host server{{.dataFolder = folder.path(),
                       .packageFolder = PACKAGE_DIR,
                       .hasher = host::PasswordHasher::cheapest(),
                       .hashInBackground = false},
                      [this] { return now; }};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    // A new World for each input, so no accounts or time carry over and a failing input can be
    // repeated alone.
    World().play(QString::fromUtf8(data, qsizetype(size)));
    return 0;
}
