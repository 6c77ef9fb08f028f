/*
 * Fills in the form for proposing a question and checks what is posted and what the form keeps
 * afterwards. SetUp signs in with Russian as the language and opens the form; press() taps by word
 * key and lets the app settle. The replies come from the page stored for the form's address, so a
 * test sets that page before it sends.
 */
#include "support/AppTest.h"

namespace {

class ProposalFlow : public AppTest {
protected:
    void SetUp() override
    {
        options.language = "ru";
        startSignedIn();
        features().proposal.goSendQst();
        settle();
    }
    void press(const QString& key)
    {
        tap(ln(key));
        settle();
    }
    // Leaves q_wrong3 empty, so a caller can check the refusal first or complete the form itself.
    // The theme is chosen before typing, since the inputs take no text without one.
    void fillAllButTheLast()
    {
        press("ChooseThm");
        press("Thm35");
        type("q_text", "1+1=2 & Я?");
        type("q_ans", "a");
        type("q_wrong1", "b");
        type("q_wrong2", "c");
    }
};

TEST_F(ProposalFlow, AWholeFormIsPostedToTheEnglishSite)
{
    site().pages["/control-qq.php"] = "result=ok";
    fillAllButTheLast();
    press("Send");
    EXPECT_EQ(notice(), ln("NotAllFieldsFilled"));
    type("q_wrong3", "d");
    press("Send");

    EXPECT_EQ(site().requests.last().address.toString(), "http://127.0.0.1:8058/control-qq.php");
    // Characters that would split the form are escaped: + becomes %2B, = becomes %3D and & becomes
    // %26.
    EXPECT_EQ(site().requests.last().form, "log=anna&text=1%2B1%3D2%20%26%20%D0%AF%3F&thm=35"
                                           "&ans_c=a&ans_w1=b&ans_w2=c&ans_w3=d");
    EXPECT_EQ(notice(), ln("QstSended"));
    EXPECT_EQ(named<Input>("q_text").text(), "");
    EXPECT_TRUE(sees(ln("Thm35")));

    open(PageId::MainPage);
    open(PageId::SendQstPage);
    // Opening the page again drops the theme, so the typed text is not taken.
    type("q_text", "no theme");
    EXPECT_EQ(named<Input>("q_text").text(), "");
}

TEST_F(ProposalFlow, AFailureOrAStrangeReplyKeepsTheTexts)
{
    fillAllButTheLast();
    type("q_wrong3", "d");
    press("Send");
    // An empty notice means neither success nor a refusal was announced, and the kept text lets
    // the player send again.
    for (const QByteArray body : {R"(<html lang="en">Log in to this network</html>)", "", " \n"}) {
        site().pages["/control-qq.php"] = body;
        press("Send");
        EXPECT_EQ(notice(), "") << body.toStdString();
        EXPECT_EQ(named<Input>("q_wrong3").text(), "d");
    }
}

} // namespace
