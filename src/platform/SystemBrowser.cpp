#include "platform/SystemBrowser.h"

#include "platform/Guard.h"
#include "platform/Logs.h"
#include "platform/Stage.h"

SystemBrowser::SystemBrowser(const QString& packageDir, Stage& stage, Guard& guard, Logs& logs)
    : stage(stage), guard(guard), logs(logs), plugin(packageDir, "web", logs)
{
}

std::unique_ptr<WebView> SystemBrowser::createWebView(QRect viewPort, WebView::Listener listener)
{
    WebEngine* engine = plugin.get();
    if (!engine)
        return nullptr;
    return engine->createView(stage, viewPort, guarded(listener),
                              [this](const QEvent& event) { return stage.takeDeviceKey(event); });
}

bool SystemBrowser::openOutside(const QUrl& address)
{
    const bool isHandedOver = stage.handOverTo(address);
    if (!isHandedOver)
        logs.traceE("no system browser opened " + address.toString());
    return isHandedOver;
}

WebView::Listener SystemBrowser::guarded(const WebView::Listener& listener)
{
    const auto allows = [this, handler = listener.locationChanging](const QString& address,
                                                                    const QString& from) {
        bool isAllowed = false;
        guard.run([&] { isAllowed = handler(address, from); });
        return isAllowed;
    };
    const auto run = [this](const Action& handler) {
        return [this, handler] { guard.run(handler); };
    };
    return {allows, run(listener.failed), run(listener.touched)};
}
