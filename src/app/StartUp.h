#pragma once

#include "platform/Timer.h"

class Shell;
struct Features;

/// From the loading screen to the first page, by way of the connectivity test.
class StartUp : public QObject {
public:
    explicit StartUp(Features& features);

    void initApp();

private:
    void onTestAnswered(const std::optional<QByteArray>& body);
    void loaderIOErrorHandler();
    void initAppGo();

    Features& app;
    Shell& shell;
    Timer exitTimer;
    bool appInited = false;
};
