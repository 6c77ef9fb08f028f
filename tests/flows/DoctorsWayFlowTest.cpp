/*
 * Plays the host for a quiz in which stars, earned or granted, open further categories. The pages
 * are reached in the order list, category, question, and each opening helper goes through the one
 * before it; reply() settles so that the page is built before the next tap. A right answer comes
 * back as ok#68 and a wrong one as error#53, both with the seconds to wait.
 */
#include "support/AppTest.h"

namespace {

class DoctorsWayFlow : public SignedInTest {
protected:
    void reply(const QString& frame)
    {
        host().push(frame);
        settle();
    }

    void openWay(int grantedStars = 0)
    {
        tap("Doctor's way");
        // Stars come per question: 3+3+1 makes 7 in the first group, and 3 in the second brings
        // the total to 10. A category lists its number, name and the stars it needs.
        reply("ok#70#3/3/1/0/0!3#1/Anatomy/0!40/Internal medicine/10!3/Surgery/25#"
              + QString::number(grantedStars));
    }

    void openCategory(int secondsToWait = 0)
    {
        openWay();
        tap("Anatomy");
        reply("ok#66#1/Q1!2/Q2!3/Q3!4/Q4!5/Q5#" + QString::number(secondsToWait));
    }

    void openQuestion(int number = 4)
    {
        openCategory();
        features().way.goTaskQst(1, number);
        reply("ok#67#Heart!K <3.5?[img]12[img]12a!3!!Low!Normal!High!Unknown");
        host().forget();
    }

    static QList<qreal> starsOn(const Node& holder)
    {
        // Lit stars have an alpha of 1, dimmed ones 0.2. The holder must have all three children.
        return {holder.child("star1")->alpha(), holder.child("star2")->alpha(),
                holder.child("star3")->alpha()};
    }
};

TEST_F(DoctorsWayFlow, ACategoryNeverShowsMoreStarsThanItCountsUpTo)
{
    tap("Doctor's way");
    // 15 stars fill the first category's count of 15; a sixteenth in the second raises its limit
    // to 30.
    reply("ok#70#3/3/3/3/3!3/3/3/3/3/1#1/Anatomy/0!2/Surgery/0#0");
    EXPECT_THAT(texts(), ElementsAre("Anatomy", "15/15", "Surgery", "16/30"));
}

TEST_F(DoctorsWayFlow, EarnedAndGrantedStarsOpenCategories)
{
    // 10 earned and 2 granted make 12, so Surgery, which needs 25, is 13 short and its tap sends
    // nothing.
    openWay(2);
    EXPECT_THAT(texts(),
                ElementsAre("Anatomy", "7/15", "Internal medicin..", "0/15", "Surgery", "0/15",
                            "Stars still needed to open: 13", "Open next for coins"));
    EXPECT_THAT(pictures(), IsSupersetOf({"timg1", "timgAny", "timg0"}));
    tap("Surgery");
    tap("Open next for coins");
    EXPECT_THAT(host().received("gettask"), IsEmpty());
    EXPECT_THAT(host().received("addtaskstars"), ElementsAre("anna|key|"));

    reply("ok#72#15");
    EXPECT_EQ(host().received("gettasks").size(), 2);
    // The 15 granted stars and 10 earned reach the 25 of Surgery, so nothing is left to buy.
    reply("ok#70#3/3/1/0/0!3#40/Internal medicine/10!3/Surgery/25#15");
    EXPECT_FALSE(sees("Open next for coins"));
    tap("Internal medicin..");
    reply("ok#66#1/Q1#0");
    EXPECT_THAT(host().received("gettask"), ElementsAre("anna|key|40"));
    EXPECT_EQ(title(), "Internal medicine");
    EXPECT_TRUE(sees("Next category: 10/25")) << "granted stars do not count here";
}

TEST_F(DoctorsWayFlow, AWaitLocksOnlyTheUnansweredQuestions)
{
    // Waits are rounded up to minutes: 62 s shows as 2, and 121 s below as 3.
    openCategory(62);
    EXPECT_TRUE(sees("The next question opens in: 2 min"));
    tap("Q4");
    tap("Q1");
    settle();
    tap("View");
    reply("ok#69#Largest artery?!Aorta");
    EXPECT_THAT(host().received("gettaskqst"), ElementsAre("anna|key|1|1"));
    EXPECT_TRUE(sees("Largest artery?\nAorta"));
    pressBack();
    settle();

    tap("Skip the wait for coins");
    reply("ok#71");
    reply("ok#66#1/Q1!2/Q2!3/Q3!4/Q4!5/Q5#0");
    // Q4 has no stars yet, so Q5 stays shut even with the wait bought off.
    tap("Q5");
    EXPECT_THAT(host().received("starttask"), IsEmpty());
    tap("Q4");
    EXPECT_THAT(host().received("starttask"), ElementsAre("anna|key|1|4"));
    reply("error#50#121");
    EXPECT_EQ(notice(), "The task will be available in 3 min");
}

TEST_F(DoctorsWayFlow, ADoubleTapBuysOneStar)
{
    openCategory();
    tap("Q3");
    settle();
    tap("Add");
    // Tapped before the first is answered, so a second purchase would show as a second command.
    // The new total is 3+3+2+3, or 11.
    tap("Add");
    EXPECT_THAT(host().received("addtaskstar"), ElementsAre("anna|key|1|3"));
    reply("ok#73####3/3/2!3");
    reply("ok#66#3/Q3#0");
    EXPECT_THAT(texts(), IsSupersetOf({"2/3", "Next category: 11/25"}));
}

TEST_F(DoctorsWayFlow, ARightAnswerShowsItsGainsAndLeadsOn)
{
    openQuestion(9);
    EXPECT_THAT(texts(), ElementsAre("140", "K <3.5?", "12a", "Low", "Normal", "High", "Unknown"));
    EXPECT_THAT(pictures(), Contains("/task_img/12.jpg"));
    tap("Normal");
    reply("ok#68#2##30/2/5#3#0");
    // Runs past the 140 s of the countdown to show that the answer stopped it: no 100 is sent
    // after the 2.
    advance(141s);
    EXPECT_THAT(host().received("answertask"), ElementsAre("anna|key|2"));
    EXPECT_THAT(texts(),
                IsSupersetOf({"Correct!", "Points: +30", "Coins: +2", "A new category is open!"}));
    EXPECT_THAT(pictures(), Contains("/rewards/5.png"));
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd6));

    tap("Next");
    EXPECT_THAT(host().received("starttask"), ElementsAre("anna|key|1|10"));
    // The tenth question is the last: Next leads back to the category, and a gain of 0 coins hides
    // the gold.
    reply("ok#67#Last!Why?!3!!Yes!No");
    reply("ok#68#1##30/0/0#3#0");
    settle();
    EXPECT_FALSE(named("gold").visible());
    tap("Next");
    EXPECT_THAT(host().received("gettask"), ElementsAre("anna|key|1"));
}

TEST_F(DoctorsWayFlow, WrongAnswersCostStarsUntilNoneIsLeft)
{
    openQuestion();
    reply("error#53#1#2#0");
    settle();
    EXPECT_EQ(notice(), "Attempts left: 2");
    EXPECT_THAT(starsOn(shell().content), ElementsAre(1, 1, 0.2));
    EXPECT_FALSE(named("ans_next").visible());
    EXPECT_TRUE(shell().windows.win2.isShown()) << "the help comes even though it is off";

    reply("error#53#2#0#180");
    pressBack();
    settle();
    EXPECT_THAT(starsOn(named("ans_next")), ElementsAre(0.2, 0.2, 0.2));
    EXPECT_TRUE(sees(ln("WayWrongTxt2")));
    EXPECT_FALSE(sees("Next"));
    tap("Exit");
    reply("ok#66#1/Q1#180");
    EXPECT_EQ(title(), "Anatomy");
}

TEST_F(DoctorsWayFlow, TheCountdownAnswersOnceAndLeavingAsksFirst)
{
    openQuestion();
    advance(139s);
    EXPECT_THAT(host().received("answertask"), IsEmpty());
    // Once the 140 s are over the app answers by itself with 100, and the extra seconds show that
    // it does so once.
    advance(3s);
    EXPECT_THAT(host().received("answertask"), ElementsAre("anna|key|100"));

    pressBack();
    settle();
    tap("Exit");
    reply("ok#70##1/Anatomy/0#0");
    EXPECT_EQ(page(), PageId::WayPage);
    // Comes after the player has left: its 60 s become a wait of 1 min, but its 3 adds no stars to
    // the list.
    reply("ok#68#1##30/0/0#3#60");
    EXPECT_EQ(features().way.minutesToWait(), 1) << "a late verdict still brings its wait";
    EXPECT_EQ(features().way.allStars(), 0);
}

} // namespace
