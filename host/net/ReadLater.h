#pragma once

#include <QObject>

#include <functional>

namespace host {

/// Reads a link on a later turn of the event loop, once however often it is asked before then, so
/// that the links take turns. The turn is dropped with the socket that it is asked on.
class ReadLater {
public:
    explicit ReadLater(std::function<void()> read) : read(std::move(read)) {}

    void ask(QObject* socket)
    {
        if (std::exchange(isDue, true))
            return;
        QMetaObject::invokeMethod(
            socket,
            [this] {
                isDue = false;
                read();
            },
            Qt::QueuedConnection);
    }

private:
    std::function<void()> read;
    bool isDue = false;
};

} // namespace host
