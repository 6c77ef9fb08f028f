/*
 * Plays the single-player way through themes of questions, where stars earned by right answers
 * open the next theme. A test starts a question, finds the wanted answer in the record and sends
 * its number, then checks stars, coins, points and waiting times. A question must be started
 * before it can be answered.
 */
#include "host/HostFixture.h"

namespace {

class Way : public HostFixture {
protected:
    Fields start(int number)
    {
        return recordOf(anna.ask("starttask", {"1", QString::number(number)}), 2, "!");
    }

    // Subtracts 3 from the answer's place in the record to get the number the host expects, so the
    // text must be in the question.
    QString answer(const Fields& question, const QString& text)
    {
        return anna.ask("answertask", {QString::number(question.all().indexOf(text) - 3)});
    }

    TestApp& anna = signUp("anna");
};

} // namespace

TEST_F(Way, StarsOpenTheNextCategory)
{
    EXPECT_EQ(anna.field(3, "gettasks"), "1/Theme 1/0!2/Theme 2/9!3/Theme 3/21!4/Theme 4/36");
    EXPECT_EQ(anna.ask("gettask", {"2"}), "error#51");
    EXPECT_EQ(anna.ask("starttask", {"1", "2"}), "error#51");
    EXPECT_EQ(start(1).text(1), "Is K &lt;3.5 in 1-1?[img]7");
    EXPECT_THAT(answer(start(1), "right"), Holds("#30/2/0#3/0/"));
    answer(start(2), "right");
    EXPECT_THAT(answer(start(3), "right"), Holds("#30/2/2#3/3/3/0/"));
    EXPECT_EQ(anna.ask("starttask", {"1", "3"}), "error#52");
    restart();
    EXPECT_THAT(anna.ask("gettask", {"2"}), Begins("ok#66#1/Question 1!"));
    // The 3000 points of a new player plus three answers at 30.
    EXPECT_EQ(anna.points(), 3090);
}

TEST_F(Way, EachWrongAnswerCostsAStarThatCoinsBuyBack)
{
    const Fields question = start(1);
    EXPECT_THAT(answer(question, "no"), Holds("#2#0"));
    EXPECT_THAT(answer(question, "no"), Holds("#2#0")) << "a double tap";
    EXPECT_THAT(answer(question, "right"), Holds("#20/1/0#2/0/"));
    EXPECT_EQ(anna.ask("gettaskqst", {"1", "1"}), "error#51");
    EXPECT_THAT(anna.field(5, "addtaskstar", {"1", "1"}), Begins("3/0/"));
    EXPECT_EQ(anna.ask("addtaskstar", {"1", "1"}), "error#51");
    EXPECT_EQ(anna.ask("gettaskqst", {"1", "1"}), "ok#69#Is K <3.5 in 1-1?!right");
    // The refused requests cost nothing; only the two coins earned, the star for 20 and the look
    // at the answer for 1 count.
    EXPECT_EQ(anna.coins(), 100 + 2 - 20 - 1);
    EXPECT_EQ(anna.points(), 3030);
}

TEST_F(Way, FailingOrLeavingBringsAWaitThatPassesOrIsPaidOff)
{
    start(1);
    EXPECT_EQ(anna.ask("answertask", {"100"}), "error#53#100#0#180");
    EXPECT_EQ(anna.ask("answertask", {"1"}), "error#52");
    advance(60s);
    EXPECT_EQ(anna.ask("starttask", {"1", "1"}), "error#50#120");
    advance(120s);

    EXPECT_EQ(start(1).text(2), "3");
    // Looking at the themes while a question is open counts as leaving it, which brings the same
    // 180 seconds as a failure.
    anna.ask("gettasks");
    EXPECT_EQ(anna.field(3, "gettask", {"1"}), "180");
    EXPECT_EQ(anna.ask("removetasktime"), "ok#71");
    // With no wait left the command still succeeds but takes no second payment: 100 - 5 = 95.
    EXPECT_EQ(anna.ask("removetasktime"), "ok#71");
    EXPECT_EQ(anna.coins(), 95);
    EXPECT_EQ(start(1).text(2), "3");
}

TEST_F(Way, OnlyAFewMissingStarsCanBeBought)
{
    EXPECT_EQ(anna.ask("addtaskstars"), "ok#72#9");
    // The nine stars that Theme 2 needs cost 27 coins.
    EXPECT_EQ(anna.coins(), 73);
    EXPECT_THAT(anna.ask("gettask", {"2"}), Begins("ok#66#"));
    EXPECT_EQ(anna.ask("addtaskstars"), "error#54");
}
