#pragma once

#include "platform/Browser.h"
#include "platform/Plugin.h"
#include "platform/WebEngine.h"

class Clock;
class Guard;
class Stage;

/// The desktop's own browser, and a web view whose engine is loaded when first needed.
class SystemBrowser final : public Browser {
public:
    SystemBrowser(const QString& packageDir, Stage& stage, Guard& guard, Clock& clock, Logs& logs);

    std::unique_ptr<WebView> createWebView(QRect viewPort, WebView::Listener listener) override;
    bool openOutside(const QUrl& address) override;

private:
    WebView::Listener guarded(const WebView::Listener& listener);

    Stage& stage;
    Guard& guard;
    Clock& clock;
    Logs& logs;
    Plugin<WebEngine> plugin;
};
