#pragma once

#include "host/core/RateLimit.h"

namespace host {

/// What one link, player or address may ask of the host. The defaults lie far above what a person
/// does with the app, so that only a flood or a guesser meets them.
struct Limits {
    // Links and commands.

    // The web site.

    // Sign-in and accounts.
};

} // namespace host
