#include "link/GameLink.h"

#include "platform/Clock.h"
#include "platform/Guard.h"
#include "platform/Logs.h"
#include "platform/Socket.h"

namespace {

constexpr int framesPerPass = 2;
/// A burst is read over a few frames of the screen, so that it neither waits for more bytes
/// nor holds the screen still.
constexpr int passesPerScreenFrame = 8;

} // namespace

GameLink::GameLink(Socket& socket, Clock& clock, Logs& logs, Guard& guard)
    : gameSocket(socket), clock(clock), logs(logs), guard(guard)
{
    socket.connected.connect([this] { write(std::exchange(currentCommand, {})); });
    socket.received.connect([this](const QByteArray& bytes) { dataHandlerGame(bytes); });
    socket.closed.connect([this] { closeHandlerGame(); });
    socket.errored.connect([this](const QString& reason) { errorHandlerGame(reason); });
    socket.failed.connect([this] { ioErrorHandlerGame(); });
    getedTmpData.onDropped = [&logs](qsizetype bytes) {
        logs.traceE(QString("dropped an unfinished frame of %1 bytes").arg(bytes));
    };
}

void GameLink::setServer(const QString& host, quint16 port)
{
    if (host == gameServerIP && port == gameServerPort)
        return;
    gameServerIP = host;
    gameServerPort = port;
    forgetConnection();
    // A command that waits for the connection was made for the server left: a sign-in under way
    // would take one server's password to the other.
    currentCommand = {};
    gameSocket.close(); // Also an attempt under way, which would reach the server left.
}

void GameLink::sendCommand(const CommandFrame& command)
{
    if (gameSocket.isConnected())
        return write(command);
    const CommandFrame earlier = std::exchange(currentCommand, command);
    gameSocket.connectTo(gameServerIP, gameServerPort);
    if (gameSocket.isConnected())
        write(std::exchange(currentCommand, {}));
    if (!earlier.isEmpty())
        guard.run([&] { displaced(earlier); });
}

bool GameLink::isConnected() const
{
    return gameSocket.isConnected();
}

void GameLink::write(const CommandFrame& command)
{
    if (command.isEmpty())
        return;
    logs.traceS("g>= " + command.logText());
    lastCommand = command;
    gameSocket.write(encodeFrame(command.text()));
}

void GameLink::close()
{
    forgetConnection();
    if (gameSocket.isConnected())
        gameSocket.close();
}

/// What the server sent before, and what it left unanswered, are not for whoever uses the app
/// next, nor for another server.
void GameLink::forgetConnection()
{
    getedTmpData.clear();
    lastCommand = {};
    isResending = false;
}

void GameLink::drain()
{
    gameSocket.drain();
}

void GameLink::dataHandlerGame(const QByteArray& bytes)
{
    getedTmpData.append(bytes);
    if (handleFrames())
        catchUp();
}

/// One pass over the receive buffer; whether frames are left in it. An empty frame counts.
bool GameLink::handleFrames()
{
    for (int taken = 0; taken < framesPerPass && getedTmpData.hasFrame(); ++taken)
        if (const QString text = *getedTmpData.getQr(); !text.isEmpty())
            guard.run([&] { handleFrame(text); });
    return getedTmpData.hasFrame();
}

void GameLink::catchUp()
{
    if (std::exchange(isCatchingUp, true))
        return;
    clock.animate(lifetime, [this] { return handleLeftOver(); });
}

/// On a frame of the screen; whether frames are left for the next one.
bool GameLink::handleLeftOver()
{
    bool isLeft = true;
    for (int pass = 0; pass < passesPerScreenFrame && isLeft; ++pass)
        isLeft = handleFrames();
    isCatchingUp = isLeft;
    return isLeft;
}

void GameLink::handleFrame(const QString& text)
{
    const ReplyFrame reply = ReplyFrame::parse(text);
    // Only a whole frame shows where its secrets are, so pieces are never logged.
    logs.traceS(" <g= " + reply.logText());
    lastCommand = {};
    isResending = false;
    replied(reply);
}

void GameLink::closeHandlerGame()
{
    logs.traceE("connection closed\n");
    if (lastCommand.isEmpty())
        return;
    if (std::exchange(isResending, true))
        return hungUpAgain();
    sendCommand(lastCommand);
}

/// A server that hangs up on every command would be called again at once, for ever. The poll
/// tries again instead, once a tick.
void GameLink::hungUpAgain()
{
    logs.traceE("hung up on the command sent again\n");
    lastCommand = {};
    failed();
}

void GameLink::errorHandlerGame(const QString& reason)
{
    logs.traceE(reason + '\n');
}

void GameLink::ioErrorHandlerGame()
{
    logs.traceE("Unable to connect: game socket error. (" + gameServerIP + ':'
                + QString::number(gameServerPort) + ")\n");
    failed();
}
