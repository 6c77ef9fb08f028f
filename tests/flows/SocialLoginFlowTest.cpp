/*
 * Signs players in through outside networks, from the address opened in the browser to the
 * commands sent to the game server. A network's page ends in a hand-over address whose f value
 * goes out as socialdata; the server's reply then either signs the player in or opens a form to
 * complete. Google differs: it runs in the system browser, and the return to the app takes the
 * place of the hand-over. The two constants are shared by the tests, which expect parts of them
 * back in the commands.
 */
#include "support/AppTest.h"

#include <QSettings>

namespace {

const QString profile = "##first##ann@mail.example#ann#Ann#Lee#Tver#North###second#third";
// With a=2 the sign-in succeeded and f holds the value to pass on; a=1, used below, reports an
// error.
const QString handOver = "http://server_command/?a=2&b=1&c=1&d=1&e=1&f=s3cret";

using SocialLoginFlow = AppTest;

TEST_F(SocialLoginFlow, EachNetworkHasItsAddress)
{
    options.language = "ru";
    start();
    const QString site = "http://127.0.0.2:8058";
    const QString escaped = "http%3A%2F%2F127.0.0.2%3A8058%2F";
    // VK and Facebook get the redirect address as it is, the other two get it escaped, so the two
    // forms must not be merged.
    const std::pair<void (SocialLogin::*)(), QString> cases[] = {
        {&SocialLogin::socRegVk, "/authorize?client_id=cortamendix-vk&display=mobile&redirect_uri="
                                     + site + "/sl_vk2.php&response_type=code&v=5.60&scope=email"},
        {&SocialLogin::socRegFb, "/dialog/oauth?client_id=cortamendix-fb&redirect_uri=" + site
                                     + "/sl_fb2.php&response_type=code&scope=email"},
        {&SocialLogin::socRegOc,
         "/oauth/authorize?client_id=cortamendix-ok&layout=m&response_type=code&redirect_uri="
             + escaped + "sl_oc2.php&scope=GET_EMAIL"},
        {&SocialLogin::socRegInst, "/oauth/authorize/?client_id=cortamendix-inst&redirect_uri="
                                       + escaped + "sl_inst2.php&response_type=code"},
    };
    for (const auto& [signIn, address] : cases) {
        (features().social.*signIn)();
        // The history holds this one address in every round, so each sign-in starts it anew.
        EXPECT_THAT(browser().history, ElementsAre(site + address));
        browser().follow("http://server_command/?a=1");
        EXPECT_EQ(notice(), ln("SocAuthError"));
    }
}

TEST_F(SocialLoginFlow, ANewAccountCompletesTheFormOnce)
{
    start();
    features().social.socRegVk();
    browser().follow(handOver);
    settle();
    EXPECT_THAT(host().received("socialdata"), ElementsAre("s3cret"));
    // The handed-over value goes to the server but must not show up in either log.
    EXPECT_THAT((eventLog + trafficLog).filter("s3cret"), IsEmpty());

    host().push("ok#58" + profile);
    settle();
    tap("Complete");
    // A second tap before the server answers must not send the form twice.
    tap("Complete");
    EXPECT_THAT(host().received("sociallogin"),
                ElementsAre("0|second|third|first|ann|ann@mail.example|1"));

    host().push("error#46");
    settle();
    // A refusal leaves the form and clears the data taken from the network, so the next sign-in
    // starts empty.
    EXPECT_EQ(page(), PageId::MainPage);
    EXPECT_EQ(features().account.socData.login, "");
}

TEST_F(SocialLoginFlow, GoogleEndsWhenThePlayerReturns)
{
    start();
    // An earlier VK sign-in comes first to show that its value is not sent again when Google's
    // turn ends.
    features().social.socRegVk();
    browser().follow(handOver);
    settle();
    features().social.socRegGl();
    EXPECT_FALSE(browser().isOpen());
    // The scopes are parted by an escaped space; a raw one would not match this filter.
    EXPECT_EQ(browser().openedOutside.filter("userinfo.email%20https:").size(), 1);
    browser().returnToApp();
    // Just the first return ends the sign-in, so this one sends nothing. Google's socialdata is
    // empty, as no value was handed over.
    browser().returnToApp();
    EXPECT_THAT(host().received("socialdata"), ElementsAre("s3cret", ""));

    // After 57 the command goes out without a form, with login and mail left blank; 58 in the test
    // above opened the form.
    host().push("ok#57" + profile);
    EXPECT_THAT(host().received("sociallogin"), ElementsAre("0|second|third|first|||1"));
}

TEST_F(SocialLoginFlow, WithoutASystemBrowserGoogleWaitsForNoReturn)
{
    start();
    browser().hasSystemBrowser = false;
    features().social.socRegGl();
    // Nothing was opened outside, so coming back to the app must not count as the end of a
    // sign-in.
    browser().returnToApp();
    settle();
    EXPECT_THAT(host().received("socialdata"), IsEmpty());

    browser().hasSystemBrowser = true;
    features().social.socRegGl();
    browser().returnToApp();
    settle();
    EXPECT_THAT(host().received("socialdata"), ElementsAre(""));
}

TEST_F(SocialLoginFlow, OnlyTheRedirectScriptsHandTheSignInOver)
{
    QSettings config(configDir() + "/app.ini", QSettings::IniFormat);
    config.setValue("social/vk", "https://vk.example");
    config.setValue("social/facebook", "https://fb.example");
    config.setValue("social/facebookRedirect", "https://redirect.example");
    // Written to disk before start(), so that the app finds these addresses when it launches.
    config.sync();
    start();

    features().social.socRegVk();
    // The first hand-over comes straight from the network's page, the second through a script of
    // the right name on a foreign host. Both are ignored and the browser stays open.
    browser().follow(handOver);
    browser().redirect("https://mallory.example/sl_vk2.php?code=ann", handOver);
    settle();
    EXPECT_TRUE(browser().isOpen());
    browser().redirect(shell().language.site + "/sl_vk2.php?code=ann", handOver);
    settle();
    EXPECT_FALSE(browser().isOpen());

    features().social.socRegFb();
    // The script's host may also be the redirect address set for Facebook, and the English app
    // uses the script name ending in _en.
    browser().redirect("https://redirect.example/sl_fb2_en.php?code=ann", handOver);
    settle();
    EXPECT_THAT(host().received("socialdata"), ElementsAre("s3cret", "s3cret"));
}

TEST_F(SocialLoginFlow, AHandOverThatNobodyAskedForIsNotSent)
{
    start();
    // The help page opens the same browser, but no sign-in is under way, so the same address has
    // no effect.
    features().web.showHelpWeb();
    browser().follow(handOver);
    settle();
    EXPECT_THAT(host().received("socialdata"), IsEmpty());
}

} // namespace
