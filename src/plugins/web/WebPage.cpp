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
            load(request.requestedUrl());
    });
}

bool WebPage::acceptNavigationRequest(const QUrl& address, NavigationType, bool isMainFrame)
{
    if (isRetired)
        return false;
    if (!isMainFrame)
        return !address.isLocalFile();
    return isWebAddress(address) && listener.locationChanging(address.toEncoded());
}

QStringList WebPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    return {};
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
