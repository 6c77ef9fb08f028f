#pragma once

#include "plugins/web/FingerScroll.h"

class QWebEngineView;
class WebPage;

/// Shows a page in a child widget of the window. The engine's objects are deleted a moment after
/// this one, which may end in the middle of a call from them.
class EngineView final : public WebView, QObject {
public:
    EngineView(const WebEngine::Window& window, QRect viewPort, WebPage& page);
    ~EngineView() override;

    void load(const QUrl& address) override;
    QString location() const override;
    bool canGoBack() const override;
    void goBack() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    WebPage& page;
    QWebEngineView& view;
    WebEngine::InputFilter filter;
    FingerScroll finger;
};
