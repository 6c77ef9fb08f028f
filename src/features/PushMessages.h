#pragma once

#include "features/Feature.h"
#include "platform/PushService.h"

/// Tells the server where push messages reach this device, and logs those that arrive.
class PushMessages final : public Feature {
public:
    explicit PushMessages(const FeatureContext& context);

    void start();

private:
    void onCheckResult(PushService::Availability result);
    void initFCM();
    void onTokenReceived(const QString& token, const QString& error);
    void onTokenRefresh(const QString& token);
    void onMessage(const QString& message);
    void takeToken(const QString& token);
    void sendToken();

    PushService& service;
    QString notifyID;
};
