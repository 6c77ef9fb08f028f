/*
 * Plays a web page through one shared list, `history`: the view handed to the app appends to it
 * and pops it, and the test's calls extend it once the view's listener agrees. An empty list means
 * that no view is open, so the app has to load an address before a test can follow a link. Tests
 * that forget this get an exception thrown outside the guard, which reaches them directly.
 */
#include "kit/ScriptedBrowser.h"

#include "platform/Guard.h"
#include "platform/Stage.h"

namespace {

class ScriptedView final : public WebView {
public:
    explicit ScriptedView(QStringList& history) : history(history) {}
    // Emptying the shared list is what turns isOpen() false once the app drops its view.
    ~ScriptedView() override { history.clear(); }

    void load(const QUrl& address) override { history << address.toEncoded(); }
    QString location() const override { return history.last(); }
    bool canGoBack() const override { return history.size() > 1; }
    void goBack() override { history.removeLast(); }

private:
    QStringList& history;
};

} // namespace

void ScriptedBrowser::follow(const QString& address)
{
    if (!isOpen())
        throw std::runtime_error("no web view is open");
    guard.run([&] {
        if (listener.locationChanging(address, history.last()))
            history << address;
    });
}

void ScriptedBrowser::redirect(const QString& script, const QString& address)
{
    if (!isOpen())
        throw std::runtime_error("no web view is open");
    guard.run([&] {
        // The listener is asked twice, the second time with the script as the current page. The
        // script never enters `history`, so going back skips it.
        if (listener.locationChanging(script, history.last())
            && listener.locationChanging(address, script))
            history << address;
    });
}

void ScriptedBrowser::failToLoad()
{
    guard.run(listener.failed);
}

void ScriptedBrowser::tap()
{
    if (!isOpen())
        throw std::runtime_error("no web view is open");
    guard.run(listener.touched);
}

void ScriptedBrowser::returnToApp()
{
    guard.run([this] { stage.activated(); });
}

std::unique_ptr<WebView> ScriptedBrowser::createWebView(QRect area, WebView::Listener viewListener)
{
    viewPort = area;
    listener = std::move(viewListener);
    return hasEngine ? std::make_unique<ScriptedView>(history) : nullptr;
}

bool ScriptedBrowser::openOutside(const QUrl& address)
{
    if (!hasSystemBrowser)
        return false;
    openedOutside << address.toEncoded();
    // The stage stays deactivated until the test calls returnToApp().
    stage.deactivated();
    return true;
}
