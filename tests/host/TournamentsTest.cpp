/*
 * Plays tournaments and quizzes through the host's text commands: ask() sends one and returns its
 * answer, while messages that come later are picked out of the inbox by number with take(). Waits
 * for rounds, countdowns and time-outs are made with advance(). The helpers entry() and rounds()
 * split the tournament list and a bracket into fields, and nextGame() waits for a round to begin.
 */
#include "host/HostFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Tournaments : public HostFixture {
protected:
    Fields entry(const QString& subject, const QString& name)
    {
        // Entries are parted by "!", and the first that contains the name wins. Without a match
        // value(0) is an empty string, so the mistake shows up in the caller's expectation.
        const QStringList all = recordOf(anna.ask("gettourns", {subject}), 2, "!").all();
        return {all.filter(name).value(0), "/"};
    }

    Fields rounds(const QString& id)
    {
        // Field 3 holds the rounds parted by "[]"; the last of them is the winner alone.
        return recordOf(anna.ask("gettourn", {id}), 2, "$").split(3, "[]");
    }

    QString nextGame()
    {
        // Stops at the second in which the message arrives, so no game time is lost before the
        // caller plays. After 30 seconds without one the result is built from an empty string.
        for (int second = 0; second < 30 && anna.inbox.filter("ok#35#").isEmpty(); ++second)
            advance(1s);
        return Fields(anna.take(35).value(0), "#").text(2);
    }

    TestApp& anna = signUp("anna");
};

} // namespace

TEST_F(Tournaments, ABigOneRunsToItsWinnerAndStaysWatchable)
{
    const QString id = entry("1", "Clinic Cup").text(0);
    EXPECT_EQ(anna.ask("accepttourn", {id}), "ok#42");
    EXPECT_EQ(anna.ask("accepttourn", {id}), "error#39");
    EXPECT_EQ(anna.ask("accepttourn", {entry("1", "Ward Cup").text(0)}), "error#63");
    // Read after both refusals, so a charge for either of them would show here.
    EXPECT_EQ(anna.coins(), 90);
    // A free seat is a player with an empty name: "!" parts the two of a pair and "*" parts the
    // pairs.
    EXPECT_THAT(rounds(id).text(0), Begins("anna/0//!/0//*"));

    for (int round = 0; round < 3; ++round) {
        playOut(anna, nextGame(), true);
        // Comes before the next nextGame(), and after the final too, so both the bracket and its
        // result have to outlast it.
        restart();
    }
    advance(1s);
    EXPECT_THAT(anna.take(46).value(2), Begins("ok#46#1/5/340/50/11/"));
    // Three rounds and the winner make four entries, one for each pass of the loop and one more.
    EXPECT_THAT(rounds(id).all(),
                ElementsAre(Holds("anna/0///9"), Holds("Bot_"), Holds("anna"), "anna/0//"));
    const Fields listed = entry("1", "Clinic Cup №1 (finished)");
    EXPECT_EQ(listed.all().mid(8, 5).join(' '), "1 0 0 1 8");
    EXPECT_EQ(signUp("boris").ask("accepttourn", {id}), "error#38");
    EXPECT_EQ(anna.ask("accepttourn", {entry("1", "Clinic Cup №2").text(0)}), "ok#42");
}

TEST_F(Tournaments, OneThatLostItsPeopleStillFindsAWinner)
{
    const QString id = entry("2", "Board Finals").text(0);
    anna.ask("accepttourn", {id});
    const QString game = nextGame();
    EXPECT_THAT(anna.ask("startplay", {game}), Begins("ok#30#")) << "the host draws the theme";
    advance(10min);
    // Accepted only because the unanswered game no longer holds her; a player still in one
    // tournament gets error#63 for another, as the first test shows.
    EXPECT_EQ(anna.ask("accepttourn", {entry("2", "Exam Cup").text(0)}), "ok#42");
    advance(70s);
    EXPECT_THAT(rounds(id).all(), SizeIs(5));
    EXPECT_THAT(rounds(id).text(4), Begins("Bot_"));
}

TEST_F(Tournaments, TheOnlineTournamentMovesOnAsSoonAsAllHaveAnswered)
{
    const QString id = entry("1", "Online").text(0);
    EXPECT_EQ(anna.ask("playotn", {"7"}), "error#44");
    EXPECT_EQ(anna.ask("playotn", {id}), "ok#38");
    EXPECT_EQ(anna.ask("getotournwp", {id}), "ok#96#1");
    advance(5s);
    EXPECT_EQ(anna.coins(), 95);
    for (int number = 1; number <= 7; ++number) {
        const Fields question = recordOf(anna.take(45).value(0), 2, "!");
        ASSERT_EQ(question.text(7), QString("%1/7").arg(number));
        const QString right = answerIn(question, true);
        EXPECT_EQ(anna.ask("ansotournotn", {right}), "ok#48#" + right + '#' + right);
        EXPECT_EQ(anna.ask("ansotournotn", {right}), "error#29");
        // The next question ends the wait early. After the seventh none follows, so the loop runs
        // its full 13 seconds and the final result arrives meanwhile.
        for (int second = 0; second < 13 && anna.inbox.filter("ok#45#").isEmpty(); ++second)
            advance(1s);
        EXPECT_THAT(anna.take(47), SizeIs(7));
    }
    EXPECT_THAT(anna.take(46), ElementsAre(Begins("ok#46#1/9/220/30/12/")));
}

TEST_F(Tournaments, AFourPlayerGameHandlesCountdownsAndLeavers)
{
    TestApp& boris = signUp("boris");
    anna.ask("playft2");
    boris.ask("playft2");
    EXPECT_EQ(anna.field(19, "update"), "2");
    advance(5s);
    const QString first = anna.take(98).value(0);
    EXPECT_THAT(boris.take(98), ElementsAre(first));
    EXPECT_EQ(anna.coins(), 97);
    EXPECT_EQ(anna.ask("updateotourn"), first) << "an early time-out has missed the question";

    // Asking for the tournament list takes boris out of the game, which is why he receives neither
    // questions nor a result below.
    boris.ask("gettourns", {"1"});
    for (int number = 2; number <= 5; ++number) {
        advance(30s);
        anna.ask("updateotourn");
        EXPECT_THAT(anna.take(98), ElementsAre(Holds(QString("!%1/5").arg(number))));
    }
    advance(33s);
    EXPECT_THAT(anna.take(46), ElementsAre(Begins("ok#46#0/6/0/")));
    EXPECT_THAT(boris.take(98) + boris.take(46), IsEmpty());
}

TEST_F(Tournaments, CoinsSpentDuringTheSearchKeepAPlayerOut)
{
    anna.ask("playft2");
    setCoins(anna, 2);
    advance(5s);
    // The whole inbox is compared, so a question sent in spite of the refusal would fail the test.
    EXPECT_THAT(anna.inbox, ElementsAre("ok#15", "error#36"));
    EXPECT_EQ(anna.ask("playft2"), "error#36");
}
