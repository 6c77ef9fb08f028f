/*
 * Plays the server's side of the players' own question base: themes, questions, votes, comments
 * and reports. The helpers open a page and push the replies it waits for, and the tests then
 * compare the commands the app sent, whose fields are joined by "|". Commands pile up during a
 * test, so an expected list also counts those sent by the helpers.
 */
#include "support/AppTest.h"

namespace {

class QuestionBaseFlow : public SignedInTest {
protected:
    void openTheme(const QString& questions = {})
    {
        open(PageId::QstBasePage, "1/Anatomy*7/Surgery");
        tap("Surgery");
        host().push("ok#81#" + questions);
        settle();
    }

    // Reply 89 names the author and the question, and 82 then brings its texts, with the right
    // answer ahead of the three wrong ones. Question 12 belongs to theme 7, the one openTheme()
    // opens.
    void openQuestionOf(const QString& author)
    {
        host().push("ok#89#" + author + "#12");
        host().push("ok#82#" + author + "*12*7*K <3.5?*Low*High*Normal*None*0*");
        settle();
    }

    void tapAndSettle(const QString& name)
    {
        tapNamed(name);
        settle();
    }
};

TEST_F(QuestionBaseFlow, TheListShowsEachQuestionOnOneLineAndLocksAddingBelow3000Points)
{
    features().profile.points = 2999;
    openTheme("boris!12!a<br>b<br/>c\nd!");
    EXPECT_EQ(title(), "Surgery");
    // With 2999 points the tap must not leave the list: the question tapped next has to be still
    // on screen.
    tap(ln("AddQst"));
    settle();
    // Both forms of <br> and the line feed turn into spaces, so the entry stays on one line.
    tap("a b c d...");
    EXPECT_THAT(host().received("getuqqst"), ElementsAre("anna|key|boris|12"));
}

TEST_F(QuestionBaseFlow, OnlyAFullFormIsSentAndItsAcceptanceEmptiesIt)
{
    openTheme();
    EXPECT_TRUE(sees(ln("Empty")));
    tap(ln("AddQst"));
    settle();
    // Send is tapped before each input is filled, so the form is tried with none to four of its
    // five texts. Dropping the three characters "uq_" from each name gives every field a text of
    // its own, which shows their order in the command.
    for (const char* name : QuestionBase::formInputs) {
        tap("Send");
        type(name, QString(name).mid(3));
    }
    EXPECT_EQ(notice(), ln("NotAllFieldsFilled"));
    tap("Send");
    host().push("ok#88");
    // Nothing may go out here, as the acceptance has emptied the form; a form left filled would
    // send a second adduqqst.
    tap("Send");
    EXPECT_THAT(host().received("adduqqst"), ElementsAre("anna|key|7|qst|ans|wans1|wans2|wans3"));
}

TEST_F(QuestionBaseFlow, OnlyTheAuthorEditsAndThenReturnsToTheTheme)
{
    openTheme();
    openQuestionOf("boris");
    EXPECT_FALSE(sees("Edit"));
    openQuestionOf("anna");
    tap("Edit");
    settle();
    type("uq_wans2", "Fine");
    // The first Edit opened the form with the present texts, this one sends it. Only the changed
    // text differs from what reply 82 brought.
    tap("Edit");
    EXPECT_THAT(host().received("edituq"), ElementsAre("anna|key|12|K <3.5?|Low|High|Fine|None"));
    host().push("ok#87");
    // One request came from opening the theme, the other from the return after the edit was
    // accepted.
    EXPECT_THAT(host().received("getuqqsts"), ElementsAre("anna|key|7", "anna|key|7"));
}

TEST_F(QuestionBaseFlow, VotingIsOfferedUntilThePlayerHasVoted)
{
    openQuestionOf("boris");
    EXPECT_THAT(host().words(), ElementsAre("getuqqst", "getuqcomm", "getuqrank"));
    // Voting waits for the rating: until reply 85 comes the page shows "?" and no vote button.
    EXPECT_TRUE(sees("Rating: ?") && !sees(ln("Up")));
    host().push("ok#85#-2#");
    EXPECT_TRUE(sees("Rating: -2"));

    // The last two fields sent are the vote and the special mark: -1|0 for down, 1|0 for up, and
    // 1|1 once the special box is ticked. The window stays open after a vote until an answer
    // comes, hence the Back press before the other one is opened.
    tapAndSettle("uq_rank_down");
    tap(ln("UQRankDown"));
    pressBack();
    settle();
    tapAndSettle("uq_rank_up");
    tap(ln("UQRankUp"));
    tap(ln("UQSpecialQst"));
    tap(ln("UQRankUp"));
    EXPECT_THAT(
        host().received("setuqrank"),
        ElementsAre("anna|key|boris|12|-1|0", "anna|key|boris|12|1|0", "anna|key|boris|12|1|1"));
    host().push("ok#86#5");
    EXPECT_TRUE(sees("Rating: +5") && !sees(ln("Up")));
    EXPECT_FALSE(shell().windows.isAnyShown());
}

TEST_F(QuestionBaseFlow, ASentCommentReloadsTheCommentsWhileTheQuestionIsShown)
{
    openQuestionOf("boris");
    host().push("ok#83#");
    EXPECT_TRUE(sees(ln("Empty")) && !sees(ln("ViewComments")));
    // Sent with no text yet, so it must not reach the host.
    tap("Send");
    type("uq_comm_txt", "<u>hm</u>");
    tap("Send");
    EXPECT_THAT(host().received("senduqcomm"), ElementsAre("anna|key|boris|12|<u>hm</u>"));
    host().push("ok#84");
    host().push("ok#83#vera!<u>hm</u>");
    // The markup is shown as typed and not interpreted.
    EXPECT_TRUE(sees("<u>hm</u>") && !sees(ln("Empty")));
    tap("vera:");
    EXPECT_THAT(host().received("getuser"), ElementsAre("anna|key|vera"));

    open(PageId::QstBasePage);
    // These replies arrive after the page was left. A late 84 would otherwise ask for the comments
    // a third time.
    for (const char* late : {"ok#83#vera!late", "ok#84", "ok#85#1#"})
        host().push(late);
    EXPECT_EQ(host().received("getuqcomm").size(), 2);
}

TEST_F(QuestionBaseFlow, AReportNeedsATextAndItsAnswerClosesTheForm)
{
    features().reports.openQstReportWin();
    settle();
    // An empty report is held back; only the second tap sends one.
    tap("Send");
    type("report_mess", "Two are right");
    tap("Send");
    EXPECT_THAT(host().received("reportqst"), ElementsAre("anna|key|Two are right"));
    host().push("ok#64");
    EXPECT_FALSE(shell().windows.isAnyShown());
}

} // namespace
