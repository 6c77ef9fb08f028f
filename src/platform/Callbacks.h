#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

using Action = std::function<void()>;

/// A typed signal. Listeners run in the order in which they were added; one that is added while
/// the signal is being raised first hears the next one. Unlike a Qt signal it lets an exception
/// travel back to the guard at the entry.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens for as long as the signal lives.
    void connect(Listener listener) { listeners.push_back(std::move(listener)); }

    /// Listens for as long as both the signal and `owner` live.
    void connect(QObject& owner, Listener listener)
    {
        connect([alive = QPointer(&owner), listener = std::move(listener)](Args... args) {
            if (alive)
                listener(args...);
        });
    }

    bool isConnected() const { return !listeners.empty(); }
    void disconnectAll() { listeners.clear(); }

    void operator()(Args... args) const
    {
        const auto current = listeners;
        for (const Listener& listener : current)
            listener(args...);
    }

private:
    std::vector<Listener> listeners;
};
