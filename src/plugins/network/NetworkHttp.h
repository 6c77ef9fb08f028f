/*
 * Implements Http on Qt's access manager, with get() and postForm() both ending in deliver().
 */
#pragma once

#include "platform/Http.h"

#include <memory>

class Guard;
class QNetworkAccessManager;
class QNetworkReply;

class NetworkHttp final : public Http {
public:
    explicit NetworkHttp(Guard& guard);
    ~NetworkHttp() override;

    bool get(const QUrl& address, QObject& owner, Handler handler) override;
    bool postForm(const QUrl& address, const QByteArray& urlEncoded, QObject& owner,
                  Handler handler) override;

private:
    QNetworkAccessManager& network();
    void deliver(QNetworkReply* reply, QObject& owner, Handler handler);

    /* Held by reference, so it must outlive this object and its pending replies. */
    Guard& guard;
    std::unique_ptr<QNetworkAccessManager> manager;
};
