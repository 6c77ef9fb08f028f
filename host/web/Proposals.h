#pragma once

#include "host/core/Ground.h"
#include "host/web/Routes.h"

namespace host {

/// Adds the form through which the app proposes a question. Proposals are stored for whoever runs
/// the host. The login in one is only a claim, and may be that of a player of the other host.
void addProposalRoute(Routes& routes, Ground& ground);

} // namespace host
