#include "features/WebPages.h"

#include "platform/Browser.h"
#include "platform/Http.h"
#include "platform/Logs.h"

namespace {

QStringList valuesOf(const QString& query)
{
    QStringList values;
    for (const QString& pair : query.split(u'&'))
        values << pair.section(u'=', 1);
    return values;
}

} // namespace

WebPages::WebPages(const FeatureContext& context)
    : Feature(context),
      locationTimer(shell.clock, 200ms, Timer::Repeating, [this] { controlLocation(); })
{
}

void WebPages::showWeb(const QString& address, const Caption& title)
{
    if (isOpen())
        return;
    shell.sideMenu.hideMenu();
    const QRectF viewPort({0, shell.layout.contentTop()}, shell.layout.viewSize());
    if (checkAddress(address))
        webView = shell.platform.browser.createWebView(
            viewPort.toRect(),
            {.locationChanging = [this](const QString& next) { return locationChanging(next); },
             .failed = [this] { onWebError(); }});
    if (!isOpen())
        return onWebError();
    lastTl = shell.statusBar.title.text();
    shell.statusBar.setTitle(title);
    webTitle = shell.statusBar.title.text();
    curLocation = address;
    locationTimer.start();
    webView->load(QUrl(address));
}

void WebPages::closeWeb()
{
    if (!isOpen())
        return;
    shell.sideMenu.hideMenu();
    // A page that was built under the view meanwhile has put up a title of its own.
    if (shell.statusBar.title.text() == webTitle)
        shell.statusBar.setTitle(lastTl);
    webView.reset();
}

void WebPages::goBack()
{
    webView->canGoBack() ? webView->goBack() : closeWeb();
}

void WebPages::openInBrowser(const QString& address)
{
    if (checkAddress(address))
        shell.platform.browser.openOutside(QUrl(address));
}

void WebPages::showHelpWeb()
{
    if (checkOnline())
        showWeb(shell.language.site + "/app_html/n_help.html", "Help");
}

void WebPages::showAbout()
{
    if (checkOnline())
        showWeb(shell.language.site + "/app_html/n_about.html", "About");
}

void WebPages::showDis()
{
    showWeb(shell.language.site + "/app_html/n_dis.html", QString("Заболевания"));
}

void WebPages::goForum()
{
    showWeb(configuredAddress("web/forum"), "Forum");
}

QString WebPages::configuredAddress(const QString& key) const
{
    return shell.config.value(key).replace("{site}", shell.language.site);
}

bool WebPages::checkAddress(const QString& address)
{
    const bool isWeb = isWebAddress(QUrl(address));
    if (!isWeb)
        shell.logs.traceE("not a web address: " + address);
    return isWeb;
}

void WebPages::onWebError()
{
    closeWeb();
    shell.notices.showNotice("CantOpenWeb");
}

/// Catches the changes of address that the view does not announce.
void WebPages::controlLocation()
{
    if (!isOpen())
        locationTimer.stop();
    else if (const QString location = webView->location(); location != curLocation)
        locationChanging(location);
}

bool WebPages::locationChanging(const QString& address)
{
    curLocation = address;
    if (!isBridge(address.section(u'?', 0, 0)))
        return true;
    bridgeCalled(valuesOf(address.section(u'?', 1)));
    return false;
}

bool WebPages::isBridge(const QString& page) const
{
    return page == "http://server_command/"
           || page == shell.config.siteOf("ru") + "/server_command.php";
}
