/*
 * Walks the exam, block and task pages of the older question bases over two small databases, which
 * SetUp writes before the app starts. The tests enter through openSpeciality(), move on by the
 * texts of buttons, and then read texts, colours and notices back. Expected numbers follow from
 * the rows written here, so a change to a bank shifts blocks, pages and scores with it.
 */
#include "support/StudyTest.h"

namespace {

class OlderTestsFlow : public StudyTest {
protected:
    void SetUp() override
    {
        // The 203 rows give two blocks of a hundred and a third with just 201 to 203. Row 300 is
        // the sole one of type 2 and fills ans2, so its speciality asks for two answers.
        writeBank("old_tests.db",
                  {"CREATE TABLE questions_t (id, type, viewed, qst, ans, ans2, w_ans1, w_ans2, "
                   "w_ans3, w_ans4)",
                   fill("questions_t", 203,
                        R"(n, 1, 0, 'WHICH \nONE ' || n, 'pH <7', '', 'pH <8', 'x', 'y', 'z')"),
                   "INSERT INTO questions_t VALUES "
                   "(300, 2, 0, 'Which two?', 'a<b', 'R&D', 'w', 'x', 'y', 'z')"});
        writeBank("old_tasks.db",
                  {"CREATE TABLE t_tasks (id, type, viewed, qst)",
                   "CREATE TABLE t_qst (id, task, qst, ans)",
                   "INSERT INTO t_tasks VALUES (7, 1, 0, 'Fever[img]4'), (8, 1, 0, 'Cough')",
                   "INSERT INTO t_qst VALUES (41, 7, 'Why?', 'Flu'), (42, 7, 'And?', 'Rest')"});
        start();
    }

    void openSpeciality(int speciality, const QString& section)
    {
        open(PageId::TestsCatsPage);
        follow({ln("Cat" + QString::number(speciality)), section});
    }

    Button& buttonOf(const QString& text)
    {
        for (Node* node : shell().content.nodes())
            if (auto* button = dynamic_cast<Button*>(node); button && button->text() == text)
                return *button;
        throw std::runtime_error("no button reads " + text.toStdString());
    }

    /// A marked button has lost its shadow along with its usual background.
    bool isMarked(const QString& text)
    {
        return !std::ranges::all_of(buttonOf(text).nodes(), &Node::visible);
    }
};

TEST_F(OlderTestsFlow, AnExamPassesAtThreeQuarters)
{
    openSpeciality(1, "Tests");
    // Three quarters of 30 is 22.5, so 23 is the lowest pass: 23/30 is 76.7, shown as 77%, and
    // 22/30 is 73.3.
    for (const auto& [right, verdict, score] :
         {std::tuple(23, "Exam passed!", "Right answers: 23 (77%)"),
          std::tuple(22, "Exam not passed", "Right answers: 22 (73%)")}) {
        follow({"Exam", "30 questions"});
        // With one right answer the fourth wrong one stays off the screen; the two-answer question
        // does show it.
        EXPECT_FALSE(sees("z"));
        answer("pH <7", right);
        answer("pH <8", 30 - right);
        EXPECT_THAT(texts(), IsSupersetOf({verdict, score}));
        follow({"Back"});
    }
}

TEST_F(OlderTestsFlow, TwoRightAnswersMustBothBePicked)
{
    openSpeciality(2, "Tests");
    follow({"Exam", "30 questions", "R&D"});
    EXPECT_EQ(markOf("R&D"), COLOR5);
    answer("a<b");

    // A single wrong pick settles the question and colours both right answers, with no second pick
    // needed.
    follow({"z"});
    settle();
    EXPECT_THAT((QList{markOf("a<b"), markOf("R&D"), markOf("z")}),
                ElementsAre(COLOR5, COLOR5, COLOR6));
    settle();
    // The same answer tapped twice does not stand for the two right ones.
    follow({"Next", "a<b"});
    answer("a<b");
    follow({"a<b"});
    advance(46s);
    EXPECT_EQ(features().testRun.answered(), 4);
    EXPECT_EQ(features().testRun.testsOkAns, 1);

    // Four questions were answered and one was right, yet two errors are listed, each with one
    // pick and one right answer.
    open(PageId::ShowErrorsPage);
    EXPECT_THAT(texts(), ElementsAre("Which two?", "Your answer: z", "Right answer: a<b",
                                     "Which two?", "Your answer: a<b", "Right answer: R&D"));
}

TEST_F(OlderTestsFlow, TheWindowStaysInItsBlockAndTheMarksOutliveARestart)
{
    openSpeciality(1, "Tests");
    follow({"Block 3", "Test 2", "Back"});
    EXPECT_THAT(texts(), IsSupersetOf({"Test 1\nWhich one 201", "pH <7", "z"}));
    // Test 1 of block 3 is question 201, so a further step back would leave the block; a notice
    // comes instead.
    follow({"Back"});
    EXPECT_EQ(notice(), ln("ItsFirstTest"));
    // Ends on Test 2, because the mark checked after the restart belongs to the last test shown,
    // not to each one viewed.
    follow({"Next"});

    start();
    open(PageId::TestsCatsPage);
    EXPECT_THAT((QList{isMarked(ln("Cat1")), isMarked(ln("Cat2"))}), ElementsAre(true, false));
    openSpeciality(1, "Tests");
    EXPECT_THAT((QList{isMarked("Block 1"), isMarked("Block 3")}), ElementsAre(false, true));
    follow({"Block 3"});
    EXPECT_THAT((QList{isMarked("Test 1"), isMarked("Test 2")}), ElementsAre(false, true));
    // Test 1 was viewed and is dimmed; Test 3 was not opened.
    EXPECT_EQ(buttonOf("Test 1").alpha(), 0.6);
    EXPECT_EQ(buttonOf("Test 3").alpha(), 1);
}

TEST_F(OlderTestsFlow, ATaskHidesItsAnswersAndLeadsToItsNeighbour)
{
    openSpeciality(1, "Tasks");
    // Tapping one question reveals its own answer, so "Rest" appears while "Flu" stays hidden. The
    // [img]4 tag leaves the text and becomes a picture.
    follow({"Block 1", "Task 1", "And?"});
    EXPECT_THAT(texts(),
                ElementsAre("Clinical case:", "Fever", "Why?", "And?", "Rest", "Back", "Next"));
    EXPECT_THAT(pictures(), ElementsAre("/task_qst/4.jpg"));
    follow({"Next", "Next"});
    EXPECT_EQ(title(), "Task 2");
    EXPECT_THAT(texts(), ElementsAre("Clinical case:", "Cough", "Back", "Next"));
    EXPECT_EQ(notice(), ln("ItsLastTask"));
}

} // namespace
