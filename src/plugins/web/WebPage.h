#pragma once

#include "platform/WebView.h"

#include <QWebEnginePage>

/// A page that asks its listener before each navigation and keeps away from the device's files.
class WebPage final : public QWebEnginePage {
public:
    WebPage(QWebEngineProfile& profile, QObject& owner, WebView::Listener listener);

    /// From now on it tells nothing and goes nowhere.
    void retire() { isRetired = true; }
    /// Tells that the player tapped the page, or pressed a key on it.
    void touch();

private:
    bool acceptNavigationRequest(const QUrl& address, NavigationType type,
                                 bool isMainFrame) override;
    QString askerOf(NavigationType type) const;
    void openInPlace(const QUrl& address);
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override;
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    void fail();

    WebView::Listener listener;
    bool isRetired = false;
    QUrl requested; ///< The latest navigation of the view that went ahead.
};
