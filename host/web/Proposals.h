#pragma once

#include "host/core/Ground.h"
#include "host/core/RateLimit.h"
#include "host/web/Routes.h"

namespace host {

/// The form through which the app proposes a question. Proposals are stored for whoever runs the
/// host. The login in one is only a claim, and may be that of a player of the other host, so what
/// bounds them is the address that they come from.
class Proposals {
public:
    Proposals(Ground& ground, Rate perAddress) : ground(ground), perAddress(perAddress) {}

    void addRoutes(Routes& routes);

private:
    WebResponse propose(const WebRequest& form);

    Ground& ground;
    RateLimit<QHostAddress> perAddress;
};

} // namespace host
