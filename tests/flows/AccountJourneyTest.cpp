/*
 * Plays whole journeys of an account with the app and a host running together in one local game,
 * so the replies are the host's own and not written by the test. Each step lets the game settle
 * before the next one looks at the result.
 */
#include "kit/LocalGame.h"
#include "support/AppTest.h"

namespace {

TEST(AccountJourney, RegisterComeBackAndOutliveTheHost)
{
    LocalGame game;
    Phone& phone = game.addPhone();
    const auto tap = [&](const QString& text) {
        phone.tap(text);
        game.settle();
    };
    tap("Sign in");
    tap("Регистрация по E-mail");
    phone.type("login", "Анна");
    phone.type("email", "anna@mail.example");
    phone.type("pass", "secret12");
    tap("Registration");
    // "#" separates fields on the wire and "<u>" is markup, so the name tests both; the last check
    // wants no faults.
    phone.type("name", "A<u>#a");
    tap("Save");
    ASSERT_EQ(phone.page(), PageId::AvaPage);
    tap(phone.ln("Cat1"));
    phone.features().account.chooseAva("1");
    game.settle();

    game.restart(phone);
    game.advance(4s);
    EXPECT_THAT(phone.texts(), IsSupersetOf({"Анна", "Score: 3000", "100"}));
    tap("Play");

    // The waits are bounded: the outage has to show within 15 seconds and clear within 5, and the
    // player must still be on the same page.
    game.stopHost();
    game.advanceUntil([&] { return phone.shell().reconnectScreen.isShown(); }, 15s);
    game.startHost();
    game.advanceUntil([&] { return !phone.shell().reconnectScreen.isShown(); }, 5s);
    game.settle();
    EXPECT_EQ(phone.page(), PageId::PlayPage);
    EXPECT_THAT(phone.faults(), IsEmpty());
}

TEST(AccountJourney, GoOfflineLeavesBeforeTheAppDoes)
{
    LocalGame game;
    Phone& anna = game.addPlayer("anna");
    anna.tapMenuItem("Exit");
    // Already true before the game settles, yet the host's reply to the farewell still has to
    // reach the log.
    EXPECT_TRUE(anna.hasExited);
    game.settle();
    EXPECT_THAT(anna.trafficLog, Contains(" <g= ok#4"));
}

} // namespace
