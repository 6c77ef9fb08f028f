#pragma once

#include "platform/Browser.h"

#include <QStringList>

class Guard;
class Stage;

/// A web view that loads nothing and goes where it is told, and a system browser that takes notes.
class ScriptedBrowser final : public Browser {
public:
    ScriptedBrowser(Stage& stage, Guard& guard) : stage(stage), guard(guard) {}

    bool isOpen() const { return !history.isEmpty(); }
    /// Follows a link or a script of the page that it shows, unless the app cancels it.
    void follow(const QString& address);
    /// Follows a link of the page that it shows to `script`, which redirects to `address`.
    void redirect(const QString& script, const QString& address);
    void failToLoad();
    /// The player taps the page that it shows.
    void tap();
    /// The player comes back from the system browser.
    void returnToApp();

    bool hasEngine = true;
    bool hasSystemBrowser = true;
    QRect viewPort;
    QStringList history; ///< Of the open view, up to the page that it shows.
    QStringList openedOutside;

    std::unique_ptr<WebView> createWebView(QRect area, WebView::Listener viewListener) override;
    bool openOutside(const QUrl& address) override;

private:
    Stage& stage;
    Guard& guard;
    WebView::Listener listener;
};
