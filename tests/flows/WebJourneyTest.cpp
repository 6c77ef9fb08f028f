/*
 * Plays whole journeys between phones and a game host run together by LocalGame, with no scripted
 * replies. A test adds phones, taps or calls features, and lets the game advance or settle before
 * it looks at the result, since answers arrive only as time moves on.
 */
#include "kit/LocalGame.h"
#include "platform/Http.h"
#include "support/AppTest.h"

namespace {

void signInThroughGoogle(LocalGame& game, Phone& phone)
{
    phone.features().social.socRegGl();
    QObject browser;
    bool isAuthorized = false;
    // Stands in for the page that the system browser would load after the Google sign-in. The wait
    // below must end before returnToApp, so that the host has already handled the code when the
    // app comes back, and so that the locals captured here outlive the request.
    phone.shell().platform.http.get(QUrl(phone.shell().language.site + "/sl_gl2.php?code=Ann"),
                                    browser, [&](const auto&) { isAuthorized = true; });
    game.advanceUntil([&] { return isAuthorized; });
    phone.browser().returnToApp();
    game.settle();
}

TEST(WebJourney, ASocialAccountIsMadeOnceAndThenKnown)
{
    LocalGame game;
    Phone& first = game.addPhone();
    signInThroughGoogle(game, first);
    first.tap("Complete");
    game.settle();
    EXPECT_EQ(first.page(), PageId::SettingsPage);
    game.remove(first);

    Phone& second = game.addPhone();
    // The same code on a new phone must find the account made above, so no Complete step is needed
    // this time.
    signInThroughGoogle(game, second);
    EXPECT_TRUE(second.sees("Ann"));
    game.restart(second);
    EXPECT_TRUE(second.features().session.logined);
}

TEST(WebJourney, TheVideoAndTheDailyBonusRaiseTheCoins)
{
    LocalGame game;
    Phone& anna = game.addPlayer("anna");
    anna.tap("Tournaments");
    game.settle();
    anna.tap(anna.ln("GetCoin"));
    game.advance(10s);
    EXPECT_EQ(anna.features().profile.gold, "102");
    anna.tap(anna.ln("GetDailyBonus"));
    game.advance(4s);
    // The bonus adds 10 to the 102 left after the video; gold is kept as text.
    EXPECT_EQ(anna.features().profile.gold, "112");
}

TEST(WebJourney, TheHostTakesAProposal)
{
    LocalGame game;
    Phone& anna = game.addPlayer("anna");
    anna.features().proposal.setSendQstThm({1, "Anatomy"});
    game.settle();
    anna.features().proposal.sendQst({"Largest artery?", "Aorta", {"A", "B", "C"}});
    // There is no EXPECT here: the wait for this notice is the check.
    game.advanceUntil([&] { return anna.notice() == anna.ln("QstSended"); });
}

} // namespace
