#pragma once

#include "host/core/RateLimit.h"

namespace host {

/// What one link, player or address may ask of the host. The defaults lie far above what a person
/// does with the app, so that only a flood or a guesser meets them.
struct Limits {
    // Links and commands.

    // The web site.

    // Sign-in and accounts.

    /// Failed sign-ins of one login, and from one address, that are answered without a wait.
    int freeSignInFailuresPerLogin = 5;
    int freeSignInFailuresPerAddress = 20;
    /// The wait after the first failure beyond those; it doubles with each further failure.
    Millis firstSignInDelay = 250ms;
    Millis longestSignInDelay = 30s;
    /// A login or address with no failure for this long starts afresh.
    Millis signInMemory = 15min;
    /// Recovery letters to one e-mail, and asked for from one address.
    Rate recoveryLettersPerEmail{.perSecond = 1.0 / 3600, .burst = 3};
    Rate recoveryLettersPerAddress{.perSecond = 1.0 / 600, .burst = 10};
};

} // namespace host
