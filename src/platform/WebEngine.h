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

    virtual ~WebEngine() = default;

    virtual std::unique_ptr<WebView> createView(QWidget& window, QRect viewPort,
                                                WebView::Listener listener, InputFilter filter) = 0;
};
