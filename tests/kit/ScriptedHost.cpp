/*
 * Plays the server at the socket's level, on the test's clock. A connection attempt ends 1 ms
 * after connectTo(), or at once through drain(); what the app writes is split into commands for
 * the tests to read, and pushed bytes reach the app through the socket's signals.
 */
#include "kit/ScriptedHost.h"

#include "platform/Guard.h"

// The markers are spelled out here, so that tests do not share the app's reading of the format.

void ScriptedHost::push(const QString& frame)
{
    pushBytes("[*-**" + frame.toUtf8() + "**-*]");
}

void ScriptedHost::pushBytes(const QByteArray& bytes)
{
    guard.run([&] { Socket::received(bytes); });
}

void ScriptedHost::hangUp()
{
    // Closed before the signal, so that a handler finds the socket disconnected and may connect
    // anew.
    close();
    guard.run([this] { closed(); });
}

QStringList ScriptedHost::received(const QString& word) const
{
    QStringList result;
    for (const QStringList& command : commands)
        if (command.first() == word)
            result << command.mid(1).join('|');
    return result;
}

QStringList ScriptedHost::words() const
{
    QStringList result;
    for (const QStringList& command : commands)
        result << command.first();
    return result;
}

void ScriptedHost::connectTo(const QString& host, quint16 port)
{
    address = host + ':' + QString::number(port);
    ++attempts;
    isOpen = isNear && isUp;
    attempt = std::make_unique<QObject>();
    clock.after(1ms, *attempt, [this] { finishAttempt(); });
}

void ScriptedHost::finishAttempt()
{
    // Reset before the signal, since a handler may call connectTo() and so set up the next
    // attempt.
    attempt.reset();
    isOpen = isUp;
    isUp ? connected() : failed();
}

void ScriptedHost::write(const QByteArray& bytes)
{
    constexpr qsizetype markerSize = 5;
    wire += bytes;
    // Takes each write as one whole command: "[*-**" and "**-*]" are five characters each.
    const QString text = QString::fromUtf8(bytes.mid(markerSize).chopped(markerSize));
    commands << text.split("*-*-*");
    commandWritten(text);
    if (hangsUpOnEveryCommand)
        clock.after(1ms, hangUps, [this] {
            if (isOpen)
                hangUp();
        });
}

void ScriptedHost::close()
{
    attempt.reset();
    isOpen = false;
}

void ScriptedHost::drain()
{
    if (attempt)
        finishAttempt();
}
