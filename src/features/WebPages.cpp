#include "features/WebPages.h"

#include "platform/Browser.h"
#include "platform/Http.h"
#include "platform/Logs.h"

namespace {

/// Scheme, host and port; empty for no web address.
QString originOf(const QString& address)
{
    const QUrl url(address);
    if (!isWebAddress(url))
        return {};
    const int defaultPort = url.scheme() == u"https" ? 443 : 80;
    return url.scheme() + "://" + url.host(QUrl::FullyEncoded) + u':'
           + QString::number(url.port(defaultPort));
}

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
            {.locationChanging = std::bind_front(&WebPages::locationChanging, this),
             .failed = [this] { onWebError(); },
             .touched = [this] { mayOpenBrowser = true; }});
    if (!isOpen())
        return onWebError();
    lastTl = shell.statusBar.title.text();
    shell.statusBar.setTitle(title);
    webTitle = shell.statusBar.title.text();
    curLocation = address;
    refusedOrigins.clear();
    mayOpenBrowser = true;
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

bool WebPages::openInBrowser(const QString& address)
{
    if (!checkAddress(address) || !shell.platform.browser.openOutside(QUrl(address)))
        return false;
    isHandedOver = true;
    isBrowserRefusalLogged = false;
    return true;
}

/// A page that asks again and again, with no player to tap it, would never let the app be. Nor
/// would one that loads itself again each time the player is back, so its own loads earn nothing.
void WebPages::openInBrowserForPage(const QString& address)
{
    if (isHandedOver || !std::exchange(mayOpenBrowser, false))
        return refuseBrowser();
    openInBrowser(address);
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

/// Catches the changes of address that the view does not announce, which the page last seen made.
void WebPages::controlLocation()
{
    if (!isOpen())
        locationTimer.stop();
    else if (const QString location = webView->location(); location != curLocation)
        locationChanging(location, QString(curLocation)); // A copy, for it changes.
}

bool WebPages::locationChanging(const QString& address, const QString& from)
{
    curLocation = address;
    if (!isBridge(address.section(u'?', 0, 0)))
        return true;
    if (mayCallBridge(from))
        bridgeCalled(valuesOf(address.section(u'?', 1)));
    else
        refuseBridge(from);
    return false;
}

bool WebPages::isBridge(const QString& page) const
{
    return page == "http://server_command/"
           || page == shell.config.siteOf("ru") + "/server_command.php";
}

/// The redirect scripts of the other social networks are on the game host.
bool WebPages::mayCallBridge(const QString& page) const
{
    const QString origin = originOf(page);
    return !origin.isEmpty()
           && (origin == originOf(shell.language.site)
               || origin == originOf(configuredAddress("social/facebookRedirect")));
}

/// A page that calls again and again is logged once.
void WebPages::refuseBridge(const QString& page)
{
    const QString origin = originOf(page);
    if (refusedOrigins.contains(origin))
        return;
    refusedOrigins.insert(origin);
    shell.logs.traceE("bridge address ignored, asked for by "
                      + (origin.isEmpty() ? QString("no web page") : origin));
}

/// Logged once, for a page that calls again and again.
void WebPages::refuseBrowser()
{
    if (!std::exchange(isBrowserRefusalLogged, true))
        shell.logs.traceE("system browser asked for again, ignored");
}
