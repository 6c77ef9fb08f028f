#pragma once

#include "platform/Callbacks.h"

#include <QMap>
#include <QString>

/// A push-message service.
class PushService {
public:
    /// The state of the device's platform services, which carry the messages.
    enum Availability {
        SUCCESS,
        SERVICE_MISSING,
        SERVICE_VERSION_UPDATE_REQUIRED,
        SERVICE_UPDATING,
        SERVICE_DISABLED,
        SERVICE_INVALID,
    };
    /// Either text may be empty.
    using TokenHandler = std::function<void(const QString& token, const QString& error)>;

    virtual ~PushService() = default;

    /// False when that configuration is not found.
    virtual bool start(const QString& configuration) = 0;
    virtual Availability checkAvailability() = 0;
    virtual void startMessaging() = 0;
    /// Answered once, later.
    virtual void requestToken(TokenHandler handler) = 0;
    virtual QMap<QString, QString> parse(const QString& message) const = 0;

    Signal<const QString&> tokenRefreshed;
    Signal<const QString&> messageReceived;
};
