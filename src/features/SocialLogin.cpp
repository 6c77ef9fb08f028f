/*
 * Runs a sign-in through a social network from the authorization page to the server's verdict. A
 * socReg method has begin() set waitSocialReg and build the address, then opens it; authorized()
 * stores the returned value and trySocialReg() sends it. For a known account signInKnown() goes
 * straight on, while askForRegistration() opens a page whose login and email go out through
 * tryRegSoc(). In that case account.socData carries the record from one step to the next.
 */
#include "features/SocialLogin.h"

#include "features/Account.h"
#include "features/WebPages.h"
#include "platform/Logs.h"
#include "protocol/Markers.h"

namespace {

constexpr auto googleScopes = "https://www.googleapis.com/auth/userinfo.email "
                              "https://www.googleapis.com/auth/userinfo.profile";

} // namespace

SocialLogin::SocialLogin(const FeatureContext& context, WebPages& web, Account& account)
    : Feature(context), web(web), account(account)
{
}

void SocialLogin::socRegVk()
{
    web.showWeb(begin("vk", "/authorize",
                      {{"client_id", shell.ln.plain("SocIDVK")},
                       {"display", "mobile"},
                       {"redirect_uri", script("sl_vk2.php")},
                       {"response_type", "code"},
                       {"v", "5.60"},
                       {"scope", "email"}}),
                "Auth");
}

void SocialLogin::socRegFb()
{
    // This redirect does not use script(): its site is configured separately, and the language
    // picks the script.
    const QString redirect = web.configuredAddress("social/facebookRedirect")
                             + (shell.language.isRussian() ? "/sl_fb2.php" : "/sl_fb2_en.php");
    web.showWeb(begin("facebook", "/dialog/oauth",
                      {{"client_id", shell.ln.plain("SocIDFB")},
                       {"redirect_uri", redirect},
                       {"response_type", "code"},
                       {"scope", "email"}}),
                "Auth");
}

void SocialLogin::socRegInst()
{
    web.showWeb(begin("instagram", "/oauth/authorize/",
                      {{"client_id", shell.ln.plain("SocIDINST")},
                       {"redirect_uri", QUrl::toPercentEncoding(script("sl_inst2.php"))},
                       {"response_type", "code"}}),
                "Auth");
}

void SocialLogin::socRegGl()
{
    // Without this, a trySocialReg() that runs before authorized() would send the value of an
    // earlier attempt.
    socIP.clear();
    const bool isOpened = web.openInBrowser(begin("google", "/o/oauth2/auth",
                                                  {{"client_id", shell.ln.plain("SocIDGL")},
                                                   {"redirect_uri", script("sl_gl2.php")},
                                                   {"response_type", "code"},
                                                   {"scope", googleScopes}}));
    // No return can come from a browser that never opened.
    if (!isOpened)
        shell.settings.waitSocialReg = false;
}

void SocialLogin::socRegOc()
{
    web.showWeb(begin("odnoklassniki", "/oauth/authorize",
                      {{"client_id", shell.ln.plain("SocIDOK")},
                       {"layout", "m"},
                       {"response_type", "code"},
                       {"redirect_uri", QUrl::toPercentEncoding(script("sl_oc2.php"))},
                       {"scope", "GET_EMAIL"}}),
                "Auth");
}

QString SocialLogin::begin(const QString& network, const QString& path, Query query)
{
    // Has to be set by the time the authorization ends, or trySocialReg() would ignore the result.
    shell.settings.waitSocialReg = true;
    QStringList pairs;
    // Values are joined as they are; encoding is left to the callers. The pairs a, 1 and b, 2 give
    // ?a=1&b=2.
    for (const auto& [name, value] : query)
        pairs << QString(name) + u'=' + value;
    return web.configuredAddress("social/" + network) + path + u'?' + pairs.join(u'&');
}

void SocialLogin::authorized(const QString& handOver)
{
    shell.notices.showNotice("AuthGoing");
    // Stored before trySocialReg(), which reads it; the log gets a mask in its place.
    socIP = handOver;
    shell.logs.traceE(QString("ip ") + markers::mask);
    trySocialReg();
}

void SocialLogin::trySocialReg()
{
    // Reading and clearing the flag in one step means that a repeated call sends nothing.
    if (!std::exchange(shell.settings.waitSocialReg, false))
        return;
    // Comes before the check for a signed-in player, so the cleared flag is saved in that case
    // too.
    shell.settings.updateUserData();
    if (session.logined)
        return;
    link.sendCommand(command::socialData(socIP));
    shell.notices.showNotice("AuthGoing");
}

void SocialLogin::signInKnown(const SocDataRecord& record)
{
    account.socData = record;
    link.sendCommand(command::socialLogin(record.handBack, {}, {}, appOS()));
}

void SocialLogin::askForRegistration(const SocDataRecord& record)
{
    account.socData = record;
    pageSwitch.hideContent(PageId::RegSocPage);
}

void SocialLogin::tryRegSoc(const QString& login, const QString& email)
{
    // The lock is tried last, so a call from another page does not take it. loginFailed() gives it
    // back.
    if (!pageSwitch.isShown(PageId::RegSocPage) || !account.lockSubmit())
        return;
    // With an empty password hasCredentials() is false, although the login is already stored.
    session.setCredentials(login, {});
    link.sendCommand(command::socialLogin(account.socData.handBack, login, email, appOS()));
}

void SocialLogin::loginFailed()
{
    account.freeSubmit();
    if (pageSwitch.isShown(PageId::RegSocPage))
        account.goMainPage();
}
