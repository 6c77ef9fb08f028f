#pragma once

#include "host/core/RateLimit.h"

namespace host {

/// What one link, player or address may ask of the host. The defaults lie far above what a person
/// does with the app, so that only a flood or a guesser meets them.
struct Limits {
    // Links and commands.

    // The web site.

    /// A request line with its headers beyond it is refused with 431, and the link closed.
    qint64 longestWebHead = 16'384;
    /// A body beyond it is refused with 413, and the link closed, before it is held.
    qint64 longestWebBody = 16'384;
    /// For a request to come whole, and for a link to lie idle; then it is closed, with 408.
    Millis webRequestTime = 20s;
    /// Question proposals from one address; more are refused with 429 and not stored.
    Rate proposalsPerAddress{.perSecond = 1.0 / 30, .burst = 20};

    // Sign-in and accounts.
};

} // namespace host
