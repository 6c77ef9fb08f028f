#include "plugins/web/EngineView.h"
#include "plugins/web/WebPage.h"

#include <QQuickWindow>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

namespace {

class Engine final : public WebEngine {
public:
    Engine() { profile.settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false); }

    std::unique_ptr<WebView> createView(const Window& window, QRect viewPort,
                                        WebView::Listener listener) override
    {
        auto* page = new WebPage(profile, pages, std::move(listener));
        return std::make_unique<EngineView>(window, viewPort, *page);
    }

private:
    QWebEngineProfile profile; ///< Keeps nothing on disk.
    QObject pages;             ///< They must end before their profile.
};

} // namespace

extern "C" Q_DECL_EXPORT WebEngine* createPlugin()
{
    // The sandbox refuses to serve root, and would end the process.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Makes the shared OpenGL context without which the engine crashes. Asking for it at the app's
    // start, with Qt::AA_ShareOpenGLContexts, would more than double the time to the first page.
    QtWebEngineQuick::initialize();
    // A view drawn by OpenGL makes Qt recreate the window and send every later frame through it.
    QQuickWindow::setSceneGraphBackend("software");
    return new Engine;
}
