#pragma once

#include "platform/WebView.h"

#include <QRect>

#include <memory>

/// The two ways to show a web page.
class Browser {
public:
    virtual ~Browser() = default;

    /// A view on that part of the stage; null when the device has none to offer.
    virtual std::unique_ptr<WebView> createWebView(QRect viewPort, WebView::Listener listener) = 0;
    /// The app is in the background until the player returns from the system browser. False when
    /// the device has none to open, and the app stays where it is.
    virtual bool openOutside(const QUrl& address) = 0;
};
