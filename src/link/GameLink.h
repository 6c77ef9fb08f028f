#pragma once

#include "platform/Callbacks.h"
#include "protocol/Commands.h"
#include "protocol/Frame.h"
#include "protocol/ReplyFrame.h"

class Clock;
class Guard;
class Logs;
class Socket;

/// The one connection to the game server. It connects when there is something to send.
class GameLink {
public:
    GameLink(Socket& socket, Clock& clock, Logs& logs, Guard& guard);
    Q_DISABLE_COPY_MOVE(GameLink)

    /// A connection to another server, what it left unanswered and what waits for it are left at
    /// once: the accounts of one server are not those of another.
    void setServer(const QString& host, quint16 port);
    /// The address and port of the server, as given: the host whose accounts sign in.
    QString server() const { return gameServerIP + u':' + QString::number(gameServerPort); }
    /// While there is no connection, only the last command waits for one.
    void sendCommand(const CommandFrame& command);
    /// Ends an open connection; nothing is sent again, and no frame that came before is handled.
    void close();
    /// Blocks briefly until what was sent has left the process.
    void drain();

    bool isConnected() const;

    Signal<const ReplyFrame&> replied;

    /// This command waited for the connection, and a later one has taken its place.
    Signal<const CommandFrame&> displaced;
    /// The server cannot be reached, the connection broke, or the server hung up on a resend.
    Signal<> failed;

private:
    void write(const CommandFrame& command);
    void forgetConnection();
    void dataHandlerGame(const QByteArray& bytes);
    bool handleFrames();
    void catchUp();
    bool handleLeftOver();
    void handleFrame(const QString& text);
    void closeHandlerGame();
    void hungUpAgain();
    void errorHandlerGame(const QString& reason);
    void ioErrorHandlerGame();

    Socket& gameSocket;
    Clock& clock;
    Logs& logs;
    Guard& guard;
    QString gameServerIP;
    quint16 gameServerPort = 0;
    CommandFrame currentCommand; ///< Waits for the connection.
    CommandFrame lastCommand;    ///< Written, and no frame has come since.
    bool isResending = false;    ///< A dropped command went out again, and no frame has come since.
    FrameReader getedTmpData;
    bool isCatchingUp = false; ///< Frames left over are handled on the frames of the screen.
    QObject lifetime;          ///< Owns that step.
};
