#include "link/GameLink.h"

#include "platform/Guard.h"
#include "platform/Logs.h"
#include "platform/Socket.h"

GameLink::GameLink(Socket& socket, Logs& logs, Guard& guard)
    : gameSocket(socket), logs(logs), guard(guard)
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
    gameServerIP = host;
    gameServerPort = port;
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
    if (gameSocket.isConnected())
        gameSocket.close();
}

void GameLink::drain()
{
    gameSocket.drain();
}

void GameLink::dataHandlerGame(const QByteArray& bytes)
{
    constexpr int framesPerEvent = 2; // A third waits for the next data event.
    getedTmpData.append(bytes);
    for (int pass = 0; pass < framesPerEvent; ++pass)
        if (const QString text = getedTmpData.getQr().value_or(QString()); !text.isEmpty())
            guard.run([&] { handleFrame(text); });
}

void GameLink::handleFrame(const QString& text)
{
    const ReplyFrame reply = ReplyFrame::parse(text);
    // Only a whole frame shows where its secrets are, so pieces are never logged.
    logs.traceS(" <g= " + reply.logText());
    lastCommand = {};
    replied(reply);
}

void GameLink::closeHandlerGame()
{
    logs.traceE("connection closed\n");
    if (!lastCommand.isEmpty())
        sendCommand(lastCommand);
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
