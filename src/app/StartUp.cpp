/*
 * Asks the site for a small text before the app opens. The answer "ok" opens it as usual, no
 * answer opens it in offline mode, and other text shows a problem and closes the app four seconds
 * later.
 */
#include "app/StartUp.h"

#include "app/Features.h"
#include "platform/Http.h"
#include "platform/Random.h"

StartUp::StartUp(Features& features)
    : app(features), shell(features.shell),
      exitTimer(shell.clock, 4s, Timer::Once, [this] { app.lifecycle.closeApp(); })
{
}

void StartUp::initApp()
{
    shell.loadingScreen.show();
    // The random query keeps caches from answering in the host's place.
    const QUrl test(shell.language.site + "/app_html/inet_test.txt?&q="
                    + QString::number(shell.platform.random.fraction(), 'f', 16));
    if (!shell.platform.http.get(test, *this, [this](const auto& body) { onTestAnswered(body); }))
        loaderIOErrorHandler();
}

void StartUp::onTestAnswered(const std::optional<QByteArray>& body)
{
    if (!body)
        return loaderIOErrorHandler();
    if (*body == "ok")
        return initAppGo();
    exitTimer.start();
    shell.loadingScreen.showProblem("inetError");
}

void StartUp::loaderIOErrorHandler()
{
    app.session.offlineMode = true;
    initAppGo();
}

void StartUp::initAppGo()
{
    // Both outcomes of the test end up here, and a repeated call must not start the shell twice.
    if (std::exchange(appInited, true))
        return;
    shell.start();
    app.connection.setConfig();
}
