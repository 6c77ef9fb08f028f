#pragma once

#include "host/core/RateLimit.h"

namespace host {

/// What one link, player or address may ask of the host. The defaults lie far above what a person
/// does with the app, so that only a flood or a guesser meets them.
struct Limits {
    // Links and commands.

    /// Frames waiting to go out on a link, beyond which it is read no further until they have.
    int replyBacklog = 8;
    /// Bytes written to a link and not yet taken by its peer, beyond which it is read no further.
    qint64 unsentBytes = 65'536;
    /// A link whose peer takes none of its bytes for so long is closed.
    Millis unreadTimeout = 60s;
    /// Bytes written to a link and not yet taken by its peer, beyond which it is closed.
    qint64 unreadBytes = 4'000'000;
    /// Frames for a link, such as messages pushed to it, beyond which it is closed.
    int frameBacklog = 512;
    /// Commands of one player, over all its links; beyond it they wait.
    Rate playerCommands{.perSecond = 20, .burst = 60};
    /// Commands from one address that show no player, over all its links; beyond it they wait. A
    /// player's commands count for its own rate and `addressPlayerCommands`.
    Rate addressCommands{.perSecond = 50, .burst = 300};
    /// Commands of all the players behind one address, as on a campus; beyond it they wait. Far
    /// above what a campus polls, so that only many accounts of one flooder at one address meet it.
    Rate addressPlayerCommands{.perSecond = 500, .burst = 3000};
    /// Commands that had to wait for one of the two rates above; beyond it the link is closed.
    Rate heldCommands{.perSecond = 1, .burst = 100};
    /// Chat messages from one player to another; beyond it they are not delivered. What a person
    /// types, and well below the rate below, so that one sender leaves the others room.
    Rate chatMessages{.perSecond = 0.2, .burst = 10};
    /// Chat messages to one player from all others; beyond it they are not delivered. What a few
    /// partners type at once, since the recipient's app stores every message that it is sent; its
    /// burst stays below `frameBacklog`.
    Rate incomingChatMessages{.perSecond = 0.5, .burst = 30};
    /// Game links from one IPv4 address or IPv6 network of 64 bits; more are closed at once. The
    /// host lowers it to a quarter of `gameLinksInAll`.
    int linksPerAddress = 200;
    /// Game links in all; beyond it a new one closes the longest idle link of the address that has
    /// the most. The host lowers it to the game's share of its descriptors.
    int gameLinksInAll = 100'000;
    /// Bytes written to the links of one address and not yet taken, beyond which the link that
    /// holds the most of them is closed.
    qint64 unreadBytesPerAddress = 32'000'000;
    /// A game link that has sent no command for so long is closed.
    Millis idleLinkTimeout = 10min;

    // The web site.

    /// A request line with its headers beyond it is refused with 431, and the link closed.
    qint64 longestWebHead = 16'384;
    /// A body beyond it is refused with 413, and the link closed, before it is held.
    qint64 longestWebBody = 16'384;
    /// For a request to come whole, and for a link to lie idle; then it is closed, with 408. A link
    /// whose peer takes none of a reply for so long, or of what is left once it is closed, is cut.
    Millis webRequestTime = 20s;
    /// For a request line with its headers to come whole, from their first byte; then the request
    /// is refused with 408, and the link closed, so that a peer that trickles holds no link long.
    Millis webHeadTime = 5s;
    /// Links to the site from one address; more are closed as soon as they come. The host lowers
    /// it to a quarter of `webLinksInAll`.
    int webLinksPerAddress = 100;
    /// Links to the site in all; beyond it a new one closes the longest idle link of the address
    /// that has the most. The host lowers it to the site's share of its descriptors.
    int webLinksInAll = 100'000;
    /// Question proposals from one address; more are refused with 429 and not stored.
    Rate proposalsPerAddress{.perSecond = 1.0 / 30, .burst = 20};
    /// Social sign-ins handed over to one address; more are refused with 429 and store nothing.
    Rate socialHandOversPerAddress{.perSecond = 1.0 / 5, .burst = 30};

    // Sign-in and accounts.

    /// Failed sign-ins of one login, and from one address, that are answered without a wait.
    int freeSignInFailuresPerLogin = 5;
    int freeSignInFailuresPerAddress = 20;
    /// The wait after the first failure beyond those; it doubles with each further failure.
    Millis firstSignInDelay = 250ms;
    Millis longestSignInDelay = 30s;
    /// A login or address with no failure for this long starts afresh.
    Millis signInMemory = 15min;
    /// Complaints about questions from one player, each a question of its own in the reports; more
    /// are refused with error 17 and not stored.
    Rate questionReports{.perSecond = 1.0 / 60, .burst = 10};
    /// Recovery letters to one e-mail, and asked for from one address.
    Rate recoveryLettersPerEmail{.perSecond = 1.0 / 3600, .burst = 3};
    Rate recoveryLettersPerAddress{.perSecond = 1.0 / 600, .burst = 10};
    /// Registrations asked for from one address, made or refused; more are refused with error 17.
    Rate registrationsPerAddress{.perSecond = 1.0 / 60, .burst = 60};
};

} // namespace host
