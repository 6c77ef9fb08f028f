/*
 * A Socket over QTcpSocket that serves one connection at a time: connectTo() closes the previous
 * one first, and events pass through the guard.
 */
#pragma once

#include "platform/Socket.h"

#include <QTcpSocket>

class Guard;

class TcpSocket final : public Socket {
public:
    explicit TcpSocket(Guard& guard) : guard(guard) {}
    ~TcpSocket() override;

    void connectTo(const QString& host, quint16 port) override;
    bool isConnected() const override;
    void write(const QByteArray& bytes) override;
    void close() override;
    void drain() override;

private:
    void listenTo(QTcpSocket& socket);
    void later(QTcpSocket& socket, const std::function<void()>& event);
    void onError(QAbstractSocket::SocketError error);

    Guard& guard;
    QObject sockets; ///< Owns the current socket and those that are still closing.
    // Null after close(). Deferred events compare their socket with it, so those of a replaced one
    // are dropped.
    QTcpSocket* current = nullptr;
    bool isStarting = false; ///< Within `connectTo`.
};
