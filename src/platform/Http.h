#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

/// Requests that end with their owner. Each is answered once, later, on the app's thread: with the
/// body, or with nothing after a failure, a time-out or an error status.
class Http {
public:
    using Handler = std::function<void(const std::optional<QByteArray>& body)>;

    virtual ~Http() = default;

    /// False, and no answer, when the request cannot be started: only http and https are spoken.
    virtual bool get(const QUrl& address, QObject& owner, Handler handler) = 0;
    virtual bool postForm(const QUrl& address, const QByteArray& urlEncoded, QObject& owner,
                          Handler handler) = 0;
};

inline bool isWebAddress(const QUrl& address)
{
    return address.isValid() && !address.host().isEmpty()
           && (address.scheme() == "http" || address.scheme() == "https");
}
