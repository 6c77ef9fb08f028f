/*
 * Opens pages either in a web view from the plug-in's engine or in the system browser through the
 * stage. The engine knows nothing of the app's guard, stage input or clock, so `createWebView`
 * hands it all three as wrapped functions.
 */
#include "platform/SystemBrowser.h"

#include "platform/Clock.h"
#include "platform/Guard.h"
#include "platform/Logs.h"
#include "platform/Stage.h"

SystemBrowser::SystemBrowser(const QString& packageDir, Stage& stage, Guard& guard, Clock& clock,
                             Logs& logs)
    : stage(stage), guard(guard), clock(clock), logs(logs), plugin(packageDir, "web", logs)
{
}

std::unique_ptr<WebView> SystemBrowser::createWebView(QRect viewPort, WebView::Listener listener)
{
    WebEngine* engine = plugin.get();
    // Without the plug-in there is no view, and the caller must cope with null.
    if (!engine)
        return nullptr;
    const WebEngine::Window window{
        .widget = stage,
        .filter = [this](const QEvent& event) { return stage.takeViewInput(event); },
        .animate = [this](QObject& owner,
                          std::function<bool()> step) { clock.animate(owner, std::move(step)); },
    };
    return engine->createView(window, viewPort, guarded(listener));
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
        // Starts as refused: an address is allowed only if the handler ran and said so.
        bool isAllowed = false;
        guard.run([&] { isAllowed = handler(address, from); });
        return isAllowed;
    };
    // Each handler is copied into its wrapper, since the listener passed in does not outlive the
    // call that creates the view.
    const auto run = [this](const Action& handler) {
        return [this, handler] { guard.run(handler); };
    };
    return {allows, run(listener.failed), run(listener.touched)};
}
