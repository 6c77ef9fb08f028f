#pragma once

#include "platform/Advertising.h"
#include "platform/Timer.h"

class QWidget;

/// Stands in for an advertising service: any id will do, and every video is a placeholder.
class StandInAdvertising final : public Advertising {
public:
    StandInAdvertising(QWidget& window, Clock& clock);

    bool start(const QString& appId) override { return !appId.isEmpty(); }
    void loadRewardedVideo(const QString& unitId, const QString& language) override;
    bool isRewardedVideoReady() const override { return isReady && !playing; }
    void showRewardedVideo() override;

private:
    void finishLoading();

    QWidget& window;
    Clock& clock;
    Timer loading;
    QString videoLanguage;
    bool isReady = false;
    QPointer<QObject> playing;
};
