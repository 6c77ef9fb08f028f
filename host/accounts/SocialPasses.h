#pragma once

#include "host/core/Ground.h"

namespace host {

/// A profile on one of the stand-in networks.
struct SocialProfile {
    QString identity() const { return network + ':' + name.toCaseFolded(); }

    QString network;
    QString name;
};

/// Short-lived proofs, each good once, that carry a social profile from one step of the sign-in to
/// the next.
class SocialPasses {
public:
    enum class Purpose {
        /// From the redirect script, through the web view, to the app.
        handOver,
        /// From the system browser, which can hand the app nothing: the secret is the peer's
        /// address.
        browserReturn,
        /// From the social data to the sign-in, with the registration form between them.
        ticket,
    };

    explicit SocialPasses(Ground& ground) : ground(ground) {}

    /// Returns the random secret.
    QString issue(Purpose purpose, const SocialProfile& profile);
    void issueFor(const QHostAddress& peer, const SocialProfile& profile);

    std::optional<SocialProfile> peek(Purpose purpose, const QString& secret);
    std::optional<SocialProfile> redeem(Purpose purpose, const QString& secret);
    std::optional<SocialProfile> redeemFor(const QHostAddress& peer);

private:
    void store(Purpose purpose, const QString& secret, const SocialProfile& profile);

    Ground& ground;
};

} // namespace host
