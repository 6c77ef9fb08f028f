#pragma once

#include "features/Feature.h"

class Account;
class WebPages;
struct SocDataRecord;

/// Signing in through a social network: its authorization page ends in a hand-over value, for which
/// the server tells a known account from a new one.
class SocialLogin final : public Feature {
public:
    SocialLogin(const FeatureContext& context, WebPages& web, Account& account);

    void socRegVk();
    void socRegFb();
    void socRegInst();
    void socRegGl();
    void socRegOc();

    /// The authorization page has ended with this hand-over value.
    void authorized(const QString& handOver);
    /// Hands an authorization that is under way to the server.
    void trySocialReg();
    void signInKnown(const SocDataRecord& record);
    void askForRegistration(const SocDataRecord& record);
    void tryRegSoc(const QString& login, const QString& email);
    void loginFailed();

private:
    using Query = std::initializer_list<std::pair<const char*, QString>>;

    /// Marks the sign-in as under way, and gives the address of the network's authorization page.
    QString begin(const QString& network, const QString& path, Query query);
    QString script(const QString& name) const { return shell.language.site + "/" + name; }

    WebPages& web;
    Account& account;
    QString socIP;
};
