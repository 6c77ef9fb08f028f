/*
 * Lets two phones, anna and boris, act on one shared game and checks that what one player does
 * reaches the other. Each tap is followed by game.settle(), so the next step finds the page it
 * needs, and waits with a limit cover what takes longer. The fixture fails a test if either phone
 * logged a fault.
 */
#include "kit/LocalGame.h"
#include "support/AppTest.h"

namespace {

class CommunityJourney : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(anna.faults() + boris.faults(), IsEmpty()); }

    /// Each step is a language key or a text as it stands.
    void walk(Phone& phone, const QStringList& steps)
    {
        for (const QString& step : steps) {
            // Keys come first: a step equal to a language key is tapped in translation, a player's
            // name or other text as written.
            phone.tap(phone.shell().ln.has(step) ? phone.ln(step) : step);
            game.settle();
        }
    }

    void tapBadge(Phone& phone, Badge StatusBar::*badge)
    {
        phone.tap((phone.shell().statusBar.*badge).button);
        game.settle();
    }

    void openCardOfBoris()
    {
        walk(anna, {"Play", "SearchUser"});
        anna.type("input", "boris");
        walk(anna, {"Search", "boris"});
    }

    void say(Phone& phone, const QString& text)
    {
        phone.type("input", text);
        walk(phone, {">"});
    }

    // Has to be declared before anna and boris, whose initialisers call it.
    LocalGame game;
    Phone& anna = game.addPlayer("anna");
    Phone& boris = game.addPlayer("boris");
};

TEST_F(CommunityJourney, FriendsChatAlsoWhileOneIsAway)
{
    openCardOfBoris();
    walk(anna, {"ToFriends"});
    anna.tapMenuItem("Friends");
    game.settle();
    walk(anna, {"boris", "Chat"});
    say(anna, "Hello, <u>Boris</u>!");
    tapBadge(boris, &StatusBar::messages);
    walk(boris, {"anna"});
    say(boris, "Привет");
    EXPECT_TRUE(anna.sees("Привет"));

    boris.features().lifecycle.deactivate();
    game.settle();
    say(anna, "Are you there?");
    EXPECT_FALSE(boris.sees("Are you there?"));
    boris.features().lifecycle.activate();
    game.advanceUntil([&] { return boris.sees("Are you there?"); }, 40s);

    for (const auto& [phone, partner] : {std::pair{&anna, "boris"}, {&boris, "anna"}}) {
        game.restart(*phone);
        tapBadge(*phone, &StatusBar::messages);
        walk(*phone, {partner});
        // Drops the texts that start with a digit or with the send button's sign, leaving the
        // messages.
        EXPECT_THAT(phone->texts().filter(QRegularExpression("^[^0-9>]")),
                    ElementsAre("Hello, <u>Boris</u>!", "Привет", "Are you there?"));
    }
}

TEST_F(CommunityJourney, AnInvitationStartsADuelAndBothAreInTheRating)
{
    openCardOfBoris();
    walk(anna, {"Invite"});
    tapBadge(boris, &StatusBar::events);
    // Taps the first text that contains the name; value(0) gives an empty step instead of a crash
    // if there is none.
    walk(boris, {boris.texts().filter("anna").value(0), "anna"});
    game.advanceUntil([&] { return anna.features().profile.currentGames.contains("boris"); }, 5s);

    game.restart(anna);
    walk(anna, {"Rank"});
    EXPECT_TRUE(anna.sees("anna"));
    anna.tapNamed("RI1");
    game.settle();
    EXPECT_THAT(anna.texts(), IsSupersetOf({"anna", "boris"}));
    anna.tapNamed("RI2");
    game.settle();
    walk(anna, {">"});
    EXPECT_EQ(anna.named<Label>("place").text(), "16");
}

TEST_F(CommunityJourney, OneWritesAQuestionAndTheOtherCommentsAndVotes)
{
    walk(anna, {"QstBase", "Surgery", "AddQst"});
    // Each input gets its own name, so the question can be told in the list as uq_qst?...
    for (const char* name : QuestionBase::formInputs)
        anna.type(name, QString(name) + "?");
    walk(anna, {"Send"});

    walk(boris, {"QstBase", "Surgery", "uq_qst?..."});
    boris.type("uq_comm_txt", "Well asked");
    walk(boris, {"Send", "Up", "UQRankUp"});

    // Her page dates from before the comment and the vote, so she leaves it and opens the question
    // again.
    anna.pressBack();
    game.settle();
    walk(anna, {"uq_qst?..."});
    EXPECT_THAT(anna.texts(), IsSupersetOf({"Edit", "Rating: +1", "boris:", "Well asked"}));
}

} // namespace
