#include "host/web/SocialStandIn.h"

#include "host/web/Templates.h"

namespace host {

struct SocialStandIn::Network {
    const char* name;
    const char* authorizationPath;

    /// The redirect script without its ending.
    const char* script;

    /// Whether the app opens it in the system browser, from which there is no bridge.
    bool inSystemBrowser = false;
};

namespace {

using Network = SocialStandIn::Network;

constexpr Network networks[] = {
    {"VK", "/authorize", "/sl_vk2"},
    {"Facebook", "/dialog/oauth", "/sl_fb2"},
    {"Google", "/o/oauth2/auth", "/sl_gl2", true},
    {"Odnoklassniki", "/oauth/authorize", "/sl_oc2"},
    {"Instagram", "/oauth/authorize/", "/sl_inst2"},
};

constexpr int longestName = 15;

constexpr const char* bridge = "http://server_command";

/// The form goes to the script on the host that the app named, which may be that of the other
/// language, but never to a foreign machine. None stands for this host.
QString formOrigin(const WebRequest& request)
{
    const QUrl named(request.value("redirect_uri"));
    if (named.scheme() != u"http" || !QHostAddress(named.host()).isLoopback())
        return {};
    // Only the host and the port, which are also a source of the page's policy.
    QUrl origin;
    origin.setScheme("http");
    origin.setHost(named.host());
    origin.setPort(named.port());
    return origin.toString(QUrl::FullyEncoded);
}

WebResponse toBridge(const QString& query)
{
    return {.status = WebResponse::found,
            .type = "text/plain",
            .location = bridge + QByteArray("/?") + query.toLatin1()};
}

} // namespace

void SocialStandIn::addRoutes(Routes& routes)
{
    for (const Network& network : networks) {
        routes.add(network.authorizationPath,
                   std::bind_front(&SocialStandIn::authorize, this, network));
        routes.add(network.script + QString(R"((?:_en)?\.php)"),
                   std::bind_front(&SocialStandIn::redirect, this, network));
    }
}

WebResponse SocialStandIn::authorize(const Network& network, const WebRequest& request) const
{
    const QString origin = formOrigin(request);
    const QString target = origin + network.script + ".php";
    // The script answers the form by sending it on to the bridge.
    QStringList formTargets{"'self'", bridge};
    if (!origin.isEmpty())
        formTargets.append(origin);
    return renderPage(ground.language, "social",
                      {{"network", network.name}, {"target", target.toHtmlEscaped()}}, formTargets);
}

WebResponse SocialStandIn::redirect(const Network& network, const WebRequest& request)
{
    const SocialProfile profile{network.name, request.value("code").simplified().left(longestName)};
    const bool refused = profile.name.isEmpty() || !request.value("error").isEmpty();
    if (network.inSystemBrowser) {
        if (refused)
            passes.redeemFor(request.peer);
        else
            passes.issueFor(request.peer, profile);
        return renderPage(ground.language, refused ? "social_refused" : "social_return");
    }
    if (refused)
        return toBridge("action=1");
    return toBridge("action=2&user=0&network=0&pass=0&email=0&value="
                    + passes.issue(SocialPasses::Purpose::handOver, profile));
}

} // namespace host
