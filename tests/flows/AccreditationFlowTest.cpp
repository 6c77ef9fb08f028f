/*
 * Runs the exam, the training and the browsing of questions and tasks against small banks that the
 * fixture writes first. The rows are built to separate cases: a full theme, an empty one, one with
 * broken JSON, and pictures inside and outside their folder. The tests then follow captions from
 * page to page and read the texts, marks, sounds and pictures that result.
 */
#include "support/StudyTest.h"

namespace {

using testing::HasSubstr;

constexpr auto right = "K <3.5 & falling";
constexpr auto wrong = "Two\nlines";
// In the raw string "\n" stays a backslash and a letter, which the JSON reader turns into the line
// break that the constant above holds.
constexpr auto answers = R"('[{"text": "K <3.5 & falling"}, {"text": "Two\nlines"},
                              {"text": "C"}, {"text": "D"}, {"text": "E"}]')";

class AccreditationFlow : public StudyTest {
protected:
    void SetUp() override
    {
        // The first theme has 200 questions, "Early" up to 100 and "Late" after it, so a text
        // tells its block. The second has an empty table, and the third a single row whose JSON
        // breaks off.
        writeBank("acr_tests.db",
                  {"CREATE TABLE thms (id, name)",
                   "INSERT INTO thms VALUES (1, 'Heart'), (2, 'Hollow'), (3, 'Broken')",
                   "CREATE TABLE acr_qst_1 (id, qst, ans, correct)",
                   "CREATE TABLE acr_qst_2 (id, qst, ans, correct)",
                   "CREATE TABLE acr_qst_3 (id, qst, ans, correct)",
                   fill("acr_qst_1", 100, QString("n, 'Early', %1, 0").arg(answers)),
                   fill("acr_qst_1", 100, QString("100 + n, 'Late[img]123', %1, 0").arg(answers)),
                   "INSERT INTO acr_qst_3 VALUES (1, 'Q', '[{', 0)"});
        // Only task 31 names its picture plainly; the others step out of the folder with "../".
        writeBank("acr_tasks.db",
                  {"CREATE TABLE thms (id, name)", "INSERT INTO thms VALUES (1, 'Cases')",
                   "CREATE TABLE acr_task_1 (id, stm, qsts, ans)",
                   fill("acr_task_1", 45,
                        R"(n, 'A\nB${image=' || iif(n = 31, '', '../') || 'ecg.png}',
                           '[{"text": "Why?"}]', '[{"text": "Because"}]')")});
        QImage picture(40, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(packaged("acr_tasks_img/ecg.png"));
        // The same picture lies outside the folder too, so when it isn't shown the reason is its
        // path and not an absent file.
        picture.save(packaged("ecg.png"));
        start();
        open(PageId::AcrMenuPage);
        // Drops what was heard on the way here, so the tests count their own sounds only.
        sounds.clear();
    }

    int picturesOnPage()
    {
        int count = 0;
        for (const Node* node : shell().content.nodes())
            count += int(std::ranges::count_if(node->nodes(), [](const Node* child) {
                return dynamic_cast<const Picture*>(child) != nullptr;
            }));
        return count;
    }
};

TEST_F(AccreditationFlow, AWrongPickIsMarkedAtOnceAndTheRightAnswerAfterIt)
{
    follow({"Exam", "Heart", wrong});
    // Comes after the wrong pick and must not count: the right answer has no mark until the page
    // has settled, and "Next" takes one settling more.
    tap(right);
    EXPECT_EQ(markOf(wrong), COLOR6);
    EXPECT_EQ(markOf(right), 0);
    settle();
    EXPECT_EQ(markOf(right), COLOR5);
    EXPECT_FALSE(sees("Next"));
    settle();
    follow({"Next"});
    EXPECT_TRUE(sees("Question: 2/60"));
    // The bank gives five answers, but the last is not offered.
    EXPECT_FALSE(sees("E"));
    EXPECT_THAT(heard(), ElementsAre(Sound::Snd10));

    // Leaving in the middle and choosing the theme again begins a new run, with its count and its
    // mistakes reset.
    goBack();
    follow({"Heart"});
    EXPECT_TRUE(sees("Question: 1/60"));
    EXPECT_THAT(features().testRun.errorAnswers, IsEmpty());
}

TEST_F(AccreditationFlow, TrainingPassesAtNinetyPercentAndListsOnlyWrongPicks)
{
    follow({"Training", "Heart", "Tests [100-200]"});
    EXPECT_THAT(pictures(), ElementsAre("/questions_t/123.jpg"));
    // The first question is left to run out. It's silent at 59 seconds, and three more take it
    // past its limit.
    advance(59s);
    EXPECT_THAT(heard(), IsEmpty());
    advance(3s);
    follow({"Next"});
    answer(wrong);
    // Twenty questions in all: one timed out, one wrong and 18 right, which is exactly the 90
    // percent needed. The one that timed out counts against the result but isn't among the
    // mistakes.
    answer(right, 18);
    const QStringList result = texts();
    EXPECT_THAT(result, IsSupersetOf({"Training passed!", "Right answers: 18 (90%)", "18", "2"}));
    open(PageId::AcrTestsTrainExamPage);
    EXPECT_EQ(texts(), result) << "a finished run asks nothing more";

    follow({"Review mistakes"});
    EXPECT_THAT(texts(), ElementsAre("Late[img]123", "Your answer: Two\nlines",
                                     "Right answer: K <3.5 & falling"));
    goBack();
    follow({"Training", "Heart", "Tests [0-100]"});
    // Three wrong of twenty leave 17 right, or 85 percent, just short of a pass.
    answer(wrong, 3);
    answer(right, 17);
    EXPECT_THAT(texts(), IsSupersetOf({"Training not passed", "Right answers: 17 (85%)"}));
    follow({"Back"});
    EXPECT_THAT(texts(), ElementsAre("Tests [0-100]", "Tests [100-200]"));
}

TEST_F(AccreditationFlow, TheRightAnswerStandsAnywhereEquallyOften)
{
    std::array<int, 4> timesAt{};
    for (int draw = 0; draw < 4000; ++draw)
        ++timesAt.at(features().testRun.ask({"Q", {"A"}, {"B", "C", "D"}}, {}).indexOf("A"));
    // 4000 draws over four places average 1000 each with a deviation of about 27, so bounds of 100
    // either way seldom fail an even shuffle but do catch a lopsided one.
    EXPECT_THAT(timesAt, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
}

TEST_F(AccreditationFlow, QuestionsAndTasksAreBrowsedInBlocks)
{
    follow({"All questions", "Heart", "Tests [100-200]"});
    EXPECT_EQ(title(), "Tests [100-199]");
    // The button and the title count from 0 while the entries count from 1, so the block titled
    // 100 to 199 ends with number 200.
    follow({"[200] Late[img]123..."});
    EXPECT_THAT(texts(), ElementsAre("Late[img]123", "Right answer: K <3.5 & falling"));

    open(PageId::AcrMenuPage);
    follow({"All tasks", "Cases", "Tasks [30-60]"});
    const QStringList tasks = texts();
    // 45 tasks leave 15 for the second block of 30; its first is task 31, the one whose picture
    // may be shown.
    ASSERT_EQ(tasks.size(), 15);
    follow({tasks[0], "Why?"});
    EXPECT_EQ(title(), "Task 31");
    EXPECT_THAT(texts(), ElementsAre("Clinical case:", "A\nB", "Why?", "Because"));
    EXPECT_EQ(picturesOnPage(), 1);

    goBack();
    follow({tasks[1]});
    EXPECT_THAT(texts(), ElementsAre("Clinical case:", "Why?"));
    EXPECT_EQ(picturesOnPage(), 0) << "the picture lies outside its folder";
}

TEST_F(AccreditationFlow, WhatCannotBeShownIsLoggedAndNotCounted)
{
    for (const int number : {40, 41, 42, 43, 44, 45, 56, 57, 58, 60, 61, 63, 65, 66, 67}) {
        eventLog.clear();
        // The pages are opened directly, without the choices that normally lead there, and each
        // has to say that it is empty and log the reason.
        open(PageId(number));
        EXPECT_THAT(texts(), ElementsAre(ln("Empty"))) << number;
        EXPECT_THAT(eventLog.filter(QRegularExpression("chosen$|^db read")), Not(IsEmpty()));
    }
    open(PageId::AcrTestsExamPage);
    for (const QString theme : {"Hollow", "Broken"}) {
        follow({theme, "Next"});
        // Time passes on a page with no question to answer, and it must not be counted as a missed
        // one.
        advance(50s);
        EXPECT_TRUE(sees(ln("Empty")));
        EXPECT_EQ(features().testRun.answered(), 0);
        goBack();
    }
    EXPECT_THAT(eventLog.join('\n').toStdString(), HasSubstr("broken JSON"));
}

} // namespace
