#pragma once

#include "platform/WebView.h"

#include <QRect>

#include <memory>

class QEvent;
class QWidget;

/// What the plug-in "web" offers. It must outlive its views, and their window must outlive it.
class WebEngine {
public:
    /// Sees each event before the page does; true keeps it from the page.
    using InputFilter = std::function<bool(const QEvent&)>;
    /// Runs `step` on each of the app's frames until it returns false or `owner` is gone.
    using Animate = std::function<void(QObject& owner, std::function<bool()> step)>;

    /// What a view is given of the app.
    struct Window {
        QWidget& widget;
        InputFilter filter;
        Animate animate;
    };

    virtual ~WebEngine() = default;

    virtual std::unique_ptr<WebView> createView(const Window& window, QRect viewPort,
                                                WebView::Listener listener) = 0;
};
