#pragma once

#include "features/Feature.h"
#include "platform/WebView.h"

#include <QSet>

/// The web view over the page, and the pages that open in it.
class WebPages final : public Feature {
public:
    explicit WebPages(const FeatureContext& context);

    /// Does nothing while a web view is open.
    void showWeb(const QString& address, const Caption& title);
    void closeWeb();
    bool isOpen() const { return webView != nullptr; }
    /// To the open view's earlier page, or out of it.
    void goBack();
    /// Hands over to the system browser; false when it did not open.
    bool openInBrowser(const QString& address);
    /// The same, for the page in the view: once for the page that the view opened with and once for
    /// each tap or key press on it, and not while the app is handed over.
    void openInBrowserForPage(const QString& address);
    /// The player is back in the app.
    void returned() { isHandedOver = false; }

    void showHelpWeb();
    void showAbout();
    void showDis();
    void goForum();

    /// The address under that key of app.ini, where "{site}" stands for the game host's.
    QString configuredAddress(const QString& key) const;
    /// False, and logged, for anything but an http or https address.
    bool checkAddress(const QString& address);

    /// A page called on the app, with the values of its query as they were written.
    Signal<const QStringList&> bridgeCalled;

private:
    void onWebError();
    void controlLocation();
    /// False for a bridge address, which is not to be loaded. It calls on the app only when `from`,
    /// the page that asks, is of the game host or of the Facebook redirect host.
    bool locationChanging(const QString& address, const QString& from);
    bool isBridge(const QString& page) const;
    bool mayCallBridge(const QString& page) const;
    void refuseBridge(const QString& page);
    void refuseBrowser();

    std::unique_ptr<WebView> webView;
    QString curLocation;
    QString lastTl;
    QString webTitle;
    QSet<QString> refusedOrigins; ///< Of the open view, each logged once.
    bool mayOpenBrowser = false; ///< The view opened, or was tapped, since the page last opened it.
    bool isHandedOver = false;
    bool isBrowserRefusalLogged = false; ///< Since the last hand-over.
    Timer locationTimer;
};
