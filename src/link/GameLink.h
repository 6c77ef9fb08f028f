#pragma once

#include "platform/Callbacks.h"
#include "protocol/Commands.h"
#include "protocol/Frame.h"
#include "protocol/ReplyFrame.h"

class Guard;
class Logs;
class Socket;

/// The one connection to the game server. It connects when there is something to send.
class GameLink {
public:
    GameLink(Socket& socket, Logs& logs, Guard& guard);
    Q_DISABLE_COPY_MOVE(GameLink)

    /// Holds from the next connection on.
    void setServer(const QString& host, quint16 port);
    /// While there is no connection, only the last command waits for one.
    void sendCommand(const CommandFrame& command);
    /// Ends an open connection; nothing is sent again.
    void close();
    /// Blocks briefly until what was sent has left the process.
    void drain();

    bool isConnected() const;

    Signal<const ReplyFrame&> replied;

    /// This command waited for the connection, and a later one has taken its place.
    Signal<const CommandFrame&> displaced;
    /// The server cannot be reached, or the connection broke.
    Signal<> failed;

private:
    void write(const CommandFrame& command);
    void dataHandlerGame(const QByteArray& bytes);
    void handleFrame(const QString& text);
    void closeHandlerGame();
    void errorHandlerGame(const QString& reason);
    void ioErrorHandlerGame();

    Socket& gameSocket;
    Logs& logs;
    Guard& guard;
    QString gameServerIP;
    quint16 gameServerPort = 0;
    CommandFrame currentCommand; ///< Waits for the connection.
    CommandFrame lastCommand;    ///< Written, and no frame has come since.
    FrameReader getedTmpData;
};
