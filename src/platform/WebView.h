#pragma once

#include "platform/Callbacks.h"

#include <QUrl>

/// An embedded browser above the app's own drawing. It shows http and https pages only, and may be
/// destroyed at any time, also from within its listener, which then hears nothing more.
class WebView {
public:
    struct Listener {
        /// The view is about to go there, by a link or a redirect; false cancels it. `from` is the
        /// page that asks: the address that redirects there, else the page in the view; empty when
        /// the app asks, by `load`.
        std::function<bool(const QString& address, const QString& from)> locationChanging;
        /// A page could not be loaded. A cancelled navigation is no failure.
        Action failed;
        /// The player tapped the page, or pressed a key on it.
        Action touched;
    };

    virtual ~WebView() = default;

    virtual void load(const QUrl& address) = 0;
    /// Percent-encoded, like the addresses that the listener hears of.
    virtual QString location() const = 0;
    virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
};
