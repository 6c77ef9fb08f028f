/*
 * Plays whole games through LocalGame, which connects one or more app instances to a running game
 * instead of scripted replies. playToTheEnd gives each phone a move in turn and settles the game
 * after each round, until they all show the end page at once. The tests then look at the result
 * and at the traffic. After each test TearDown also requires that anna's phone has recorded no
 * faults.
 */
#include "kit/LocalGame.h"
#include "support/AppTest.h"

namespace {

class GameJourney : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(anna.faults(), IsEmpty()); }

    void tap(Phone& phone, const QString& text)
    {
        phone.tap(text);
        game.settle();
    }

    /// Does what the page shown asks of a player, who always takes the first answer.
    static void makeMove(Phone& phone)
    {
        using enum PageId;
        // A page that is still fading may ignore taps, so the move is left to the next round.
        if (phone.shell().content.alpha() < 1)
            return;
        // The order matters: an answered question still shows its answers, so Next has to be tried
        // before ans_1. A game page without Play matches no branch, and the phone waits for the
        // other player.
        if (phone.page() == GamePage && phone.sees("Play"))
            phone.tap("Play");
        else if (phone.page() == ThemesPage)
            phone.tap(phone.texts().last());
        else if (phone.sees("Next"))
            phone.tap("Next");
        else if (phone.page() == GameQstPage || phone.page() == OTournQstPage)
            phone.tapNamed("ans_1");
    }

    void playToTheEnd(const std::vector<Phone*>& phones)
    {
        const auto hasEnded = [](Phone* phone) { return phone->page() == PageId::EndPage; };
        for (int moves = 0; !std::ranges::all_of(phones, hasEnded); ++moves) {
            // Keeps a stuck game from looping forever and prints what the first phone shows. The
            // assertion leaves just this function, so the calling test goes on.
            ASSERT_LT(moves, 500) << phones.front()->texts().join(" | ").toStdString();
            for (Phone* phone : phones)
                makeMove(*phone);
            game.settle();
        }
    }

    static qsizetype playersInTimeChart(Phone& phone)
    {
        // Matches whole labels such as "52 s", of which the chart has one for each player.
        return phone.texts().filter(QRegularExpression("^\\d+ s$")).size();
    }

    // Must stand before anna, whose initialiser already calls it.
    LocalGame game;
    Phone& anna = game.addPlayer("anna");
};

TEST_F(GameJourney, TwoAppsPlayAWholeDuel)
{
    Phone& boris = game.addPlayer("boris");
    for (Phone* phone : {&anna, &boris}) {
        tap(*phone, "Play");
        tap(*phone, "Random opponent");
    }
    game.settle();
    ASSERT_TRUE(anna.sees("boris") && boris.sees("anna"));
    playToTheEnd({&anna, &boris});
    // Exactly one of the two phones has confetti, so the duel has a single winner.
    EXPECT_NE(anna.find("confetti") == nullptr, boris.find("confetti") == nullptr);
    EXPECT_THAT(anna.texts(), IsSupersetOf({"You", "boris"}));

    anna.pressBack();
    // Long enough for one poll, which comes every 3 s, to bring the finished game into the list.
    game.advance(4s);
    tap(anna, "Game vs boris");
    EXPECT_THAT(anna.texts(), IsSupersetOf({"Winner", "Invite"}));
    EXPECT_EQ(anna.pictures().filter("/game/").size(), 18);
    EXPECT_THAT(anna.trafficLog.filter("error#"), IsEmpty());
    EXPECT_THAT(boris.faults(), IsEmpty());
}

TEST_F(GameJourney, OnePersonPlaysBothLiveGames)
{
    for (const auto& [button, players] : {std::pair{"play_bt_2_1", 4}, {"play_bt_otn_1", 8}}) {
        tap(anna, "Tournaments");
        anna.tapNamed(button);
        playToTheEnd({&anna});
        EXPECT_EQ(playersInTimeChart(anna), players);
        anna.pressBack();
        game.settle();
    }
    EXPECT_THAT(anna.trafficLog.filter("error#"), IsEmpty());
}

TEST_F(GameJourney, OnePersonFollowsABigTournamentToItsWinner)
{
    tap(anna, "Tournaments");
    tap(anna, "Join");
    ASSERT_TRUE(anna.sees("You are participating"));
    do {
        anna.pressBack();
        game.advanceUntil([&] { return anna.page() == PageId::GamePage; }, 600s);
        // Each pass plays one game. Winning leads to the next; the loop ends with a loss or with
        // the reward picture of the last win.
        playToTheEnd({&anna});
    } while (anna.find("confetti") && !anna.pictures().contains("/rewards/11.png"));

    anna.pressBack();
    game.settle();
    tap(anna, "Tournaments");
    const auto isOwn = [](const Node* card) {
        return std::ranges::any_of(card->nodes(), [](const Node* node) {
            const auto* label = dynamic_cast<const Label*>(node);
            return label && label->text() == "You are participating";
        });
    };
    const auto own = std::ranges::find_if(anna.shell().content.nodes(), isOwn);
    ASSERT_NE(own, anna.shell().content.nodes().end());
    // The id is whatever follows the first underscore of the card's name.
    const QString id = (*own)->name().section('_', 1);
    for (int looks = 0; !anna.sees("Winner!"); ++looks) {
        // Allows 60 looks, 10 s apart, for the others to finish their games.
        ASSERT_LT(looks, 60);
        anna.features().tournaments.goTourn(id);
        game.advance(10s);
    }
    EXPECT_TRUE(anna.sees("anna"));
    EXPECT_FALSE(anna.sees("Free place"));
}

} // namespace
