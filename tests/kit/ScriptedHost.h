#pragma once

#include "platform/Clock.h"
#include "platform/Socket.h"

#include <QStringList>

/// A game server that says only what it is told to, and remembers what it was sent.
class ScriptedHost final : public Socket {
public:
    ScriptedHost(Clock& clock, Guard& guard) : clock(clock), guard(guard) {}

    /// Sends one frame, such as "ok#19#0".
    void push(const QString& frame);
    /// Sends these bytes as one read.
    void pushBytes(const QByteArray& bytes);
    /// Closes the connection from the server's side.
    void hangUp();

    /// The fields of each command of that word, joined by "|".
    QStringList received(const QString& word) const;
    /// The word of each command, in order.
    QStringList words() const;
    void forget() { commands.clear(); }

    bool isUp = true;    ///< While false, attempts to connect fail.
    bool isNear = false; ///< Connects before `connectTo` returns, as a server on this machine may.
    bool hangsUpOnEveryCommand = false; ///< Shortly after each command, before any answer.
    int attempts = 0;                   ///< Connection attempts.
    QString address;                    ///< "host:port" of the last attempt.
    QByteArray wire;                    ///< Every byte written.
    Signal<const QString&> commandWritten;

    void connectTo(const QString& host, quint16 port) override;
    bool isConnected() const override { return isOpen; }
    void write(const QByteArray& bytes) override;
    void close() override;
    void drain() override;

private:
    void finishAttempt();

    Clock& clock;
    Guard& guard;
    std::unique_ptr<QObject> attempt;
    QObject hangUps; ///< Owns the hang-ups to come.
    bool isOpen = false;
    QList<QStringList> commands;
};
