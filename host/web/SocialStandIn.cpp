#include "host/web/SocialStandIn.h"

#include "host/core/Holder.h"
#include "host/core/Typed.h"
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

/// The form goes to the script on the host that the app named, which may be that of the other
/// language, but never to a foreign machine.
QString formTarget(const Network& network, const WebRequest& request)
{
    const QUrl named(request.value("redirect_uri"));
    const bool trusted = named.scheme() == u"http" && QHostAddress(named.host()).isLoopback();
    const QString origin = trusted ? "http://" + named.authority(QUrl::FullyEncoded) : QString();
    return origin + network.script + ".php";
}

WebResponse toBridge(const QString& query)
{
    return {.status = WebResponse::found,
            .type = "text/plain",
            .location = "http://server_command/?" + query.toLatin1()};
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
    // The script answers the form by sending it on to the bridge, whose name holds an underscore,
    // which no source of a policy may. So the form may go to any address over plain HTTP.
    return renderPage(
        ground.language, "social",
        {{"network", network.name}, {"target", formTarget(network, request).toHtmlEscaped()}},
        {"http:"});
}

WebResponse SocialStandIn::redirect(const Network& network, const WebRequest& request)
{
    if (!perAddress.take(holderOf(request.peer), ground.now()))
        return WebResponse::plain(WebResponse::tooMany, "Too many sign-ins from this address");
    const SocialProfile profile{network.name,
                                typed::cut(request.value("code").simplified(), longestName)};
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
