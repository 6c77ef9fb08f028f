#include "plugins/web/WebPage.h"

#include "platform/Http.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>

WebPage::WebPage(QWebEngineProfile& profile, QObject& owner, WebView::Listener listener)
    : QWebEnginePage(&profile, &owner), listener(std::move(listener))
{
    connect(this, &WebPage::loadingChanged, this, &WebPage::onLoadingChanged);
    connect(this, &WebPage::renderProcessTerminated, this, &WebPage::fail);
    // There is one view, so a link that asks for a window of its own opens in place.
    connect(this, &WebPage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        if (request.isUserInitiated())
            openInPlace(request.requestedUrl());
    });
}

bool WebPage::acceptNavigationRequest(const QUrl& address, NavigationType type, bool isMainFrame)
{
    if (isRetired)
        return false;
    if (!isMainFrame)
        return !address.isLocalFile();
    if (!isWebAddress(address) || !listener.locationChanging(address.toEncoded(), askerOf(type)))
        return false;
    requested = address;
    return true;
}

/// A redirect comes from the address that went ahead last, which answered with it and never showed.
/// The engine reports a page's own change of address as it loads as a redirect too, which then
/// comes from that page.
QString WebPage::askerOf(NavigationType type) const
{
    switch (type) {
    case NavigationTypeTyped:
        return {};
    case NavigationTypeRedirect:
        return requested.toEncoded();
    default:
        return url().toEncoded();
    }
}

/// The page is asked about here, while it is still the one that asks; the load is the app's own.
void WebPage::openInPlace(const QUrl& address)
{
    if (!isRetired && isWebAddress(address)
        && listener.locationChanging(address.toEncoded(), url().toEncoded()))
        load(address);
}

QStringList WebPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    return {};
}

void WebPage::touch()
{
    if (!isRetired)
        listener.touched();
}

void WebPage::onLoadingChanged(const QWebEngineLoadingInfo& info)
{
    constexpr int navigationCancelled = -3;
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus
        && info.errorCode() != navigationCancelled)
        fail();
}

void WebPage::fail()
{
    if (!isRetired)
        listener.failed();
}
