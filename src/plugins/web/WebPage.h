#pragma once

#include "platform/WebView.h"

#include <QWebEnginePage>

/// A page that asks its listener before each navigation and keeps away from the device's files.
class WebPage final : public QWebEnginePage {
public:
    WebPage(QWebEngineProfile& profile, QObject& owner, WebView::Listener listener);

    /// From now on it tells nothing and goes nowhere.
    void retire() { isRetired = true; }

private:
    bool acceptNavigationRequest(const QUrl& address, NavigationType, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override;
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    void fail();

    WebView::Listener listener;
    bool isRetired = false;
};
