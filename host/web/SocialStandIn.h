#pragma once

#include "host/accounts/SocialPasses.h"
#include "host/core/RateLimit.h"
#include "host/web/Routes.h"

namespace host {

/// Stands in for the five social networks and their redirect scripts. It asks for a name and no
/// password, so it proves nothing about who signs in. A person runs a redirect script once a
/// sign-in, so what bounds them is the address that they come from.
class SocialStandIn {
public:
    struct Network;

    SocialStandIn(Ground& ground, Rate perAddress)
        : ground(ground), passes(ground), perAddress(perAddress)
    {
    }

    void addRoutes(Routes& routes);

private:
    WebResponse authorize(const Network& network, const WebRequest& request) const;
    WebResponse redirect(const Network& network, const WebRequest& request);

    Ground& ground;
    SocialPasses passes;
    RateLimit<QHostAddress> perAddress;
};

} // namespace host
