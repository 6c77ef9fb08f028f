#pragma once

#include "host/accounts/SocialPasses.h"
#include "host/web/Routes.h"

namespace host {

/// Stands in for the five social networks and their redirect scripts. It asks for a name and no
/// password, so it proves nothing about who signs in.
class SocialStandIn {
public:
    struct Network;

    explicit SocialStandIn(Ground& ground) : ground(ground), passes(ground) {}

    void addRoutes(Routes& routes);

private:
    WebResponse authorize(const Network& network, const WebRequest& request) const;
    WebResponse redirect(const Network& network, const WebRequest& request);

    Ground& ground;
    SocialPasses passes;
};

} // namespace host
