/*
 * Sends GET and form requests through one shared access manager and passes each outcome to the
 * handler within the guard: the body on success, nullopt on any error. An address that is refused
 * returns false at once, and its handler is never called.
 */
#include "plugins/network/NetworkHttp.h"

#include "platform/Guard.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace {

constexpr int timeoutMs = 10'000;
// 16 MiB, or 16,777,216 bytes.
constexpr qint64 largestBody = qint64(16) << 20;

} // namespace

NetworkHttp::NetworkHttp(Guard& guard) : guard(guard) {}

NetworkHttp::~NetworkHttp() = default;

bool NetworkHttp::get(const QUrl& address, QObject& owner, Handler handler)
{
    if (!isWebAddress(address))
        return false;
    deliver(network().get(QNetworkRequest(address)), owner, std::move(handler));
    return true;
}

bool NetworkHttp::postForm(const QUrl& address, const QByteArray& urlEncoded, QObject& owner,
                           Handler handler)
{
    if (!isWebAddress(address))
        return false;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    deliver(network().post(request, urlEncoded), owner, std::move(handler));
    return true;
}

// Made on the first request, so that an app that sends none does not pay for it.
QNetworkAccessManager& NetworkHttp::network()
{
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        manager->setProxy(QNetworkProxy::NoProxy); // The same road as the game connection.
        manager->setTransferTimeout(timeoutMs);
        manager->setAutoDeleteReplies(true);
    }
    return *manager;
}

void NetworkHttp::deliver(QNetworkReply* reply, QObject& owner, Handler handler)
{
    // The owner bounds the request: when it goes, the reply is deleted, and as the owner is also
    // the context of the `finished` connection, the handler is not called.
    QObject::connect(&owner, &QObject::destroyed, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        // Aborting finishes the reply with an error, so the handler still hears of it, with
        // nullopt. The same goes for a timeout.
        if (received > largestBody)
            reply->abort();
    });
    QObject::connect(
        reply, &QNetworkReply::finished, &owner, [this, reply, handler = std::move(handler)] {
            const bool succeeded = reply->error() == QNetworkReply::NoError;
            guard.run([&] { handler(succeeded ? std::optional(reply->readAll()) : std::nullopt); });
        });
}
