/*
 * Checks the store of older tests and tasks against small banks with known rows: paging in blocks,
 * steps to a neighbour, viewed marks, and the choice and clean-up of texts. The constructor writes
 * the packaged banks before start(), which gives the store its own copy in the storage folder.
 * Marks are written to that copy, so they last over a restart.
 */
#include "store/StoreFixture.h"

using namespace testing;

namespace {

class OlderTests : public StoreFixture {
protected:
    /// Speciality 1 has the tests 1 to 250; 2, 3 and 4 have one test each.
    OlderTests()
    {
        // The column type holds the speciality. Test 300 has two right answers, 301 has one and
        // 302 has none.
        sql(packaged("en/old_tests.db"),
            {"CREATE TABLE questions_t (id, type, viewed, qst, ans, ans2, w_ans1, w_ans2, w_ans3, "
             "w_ans4)",
             "INSERT INTO questions_t VALUES (300, 2, 0, 'Two', 'a<1', 'b<2', 'w', 'x', 'y', 'z'), "
             "(301, 3, 0, 'One', 'a', NULL, 'w', 'x', 'y', 'z'), (302, 4, 0, 'None', '', '', 'w', "
             "'x', 'y', '')",
             fill("questions_t", 250, "n, 1, 0, 'Q', 'a', '', 'w', 'x', 'y', ''")});
        // The raw strings put a backslash and a letter into the bank, not real line breaks.
        // Turning them into breaks is the store's work.
        sql(packaged("en/old_tasks.db"),
            {"CREATE TABLE t_tasks (id, type, viewed, qst)",
             "CREATE TABLE t_qst (id, task, qst, ans)",
             R"(INSERT INTO t_tasks VALUES (7, 1, 0, 'A\n\rB\tC'), (8, 1, 0, 'Other'), (9, 2, 0, 'Bare'))",
             R"(INSERT INTO t_qst VALUES (41, 7, 'Q1', 'A1'), (42, 7, 'Q\r\n2', 'A\n2'), (43, 8, 'Q', 'A'))"});
        start();
    }

    OlderTestsStore& older = store.older;
};

} // namespace

TEST_F(OlderTests, BlocksHoldAHundredOfOneSpeciality)
{
    EXPECT_EQ(older.getTestsCn(1), 250);
    // Blocks count from 0, so block 2 starts at the 201st test and holds the last 50 of 250.
    ASSERT_THAT(older.getTests(1, 2), SizeIs(50));
    EXPECT_EQ(older.getTests(1, 2).front().id, 201);
    EXPECT_EQ(older.getTasksCn(1), 2);
}

TEST_F(OlderTests, NeighboursStayInTheirBlock)
{
    using enum Direction;
    // Block 1 holds 101 to 200. A step out of it gives -1, and so does a step into it from 100 or
    // 201, which lie outside.
    const std::tuple<int, Direction, int> cases[] = {{101, next, 102}, {200, back, 199},
                                                     {101, back, -1},  {200, next, -1},
                                                     {201, back, -1},  {100, next, -1}};
    for (const auto& [id, direction, neighbour] : cases)
        EXPECT_EQ(older.getTestNear(1, 1, id, direction), neighbour) << id;
    EXPECT_EQ(older.getTaskNear(1, 0, 7), 8);
}

TEST_F(OlderTests, ViewedMarksOutliveARestart)
{
    // The bank says viewed = 0, but reading a test marks it, and the result already shows the
    // mark.
    EXPECT_THAT(older.getTest(300),
                Optional(FieldsAre(300, 2, true, "Two", ElementsAre("a<1", "b<2"), SizeIs(4))));
    // The pair \n\r becomes a single line break, while \t stays as it was written.
    EXPECT_THAT(older.getTask(7), Optional(FieldsAre(7, 1, true, "A\nB\\tC")));
    start();
    EXPECT_THAT(older.getTests(2, 0), ElementsAre(FieldsAre(300, true)));
    EXPECT_THAT(older.getTasks(1, 0), ElementsAre(FieldsAre(7, true), FieldsAre(8, false)));
}

TEST_F(OlderTests, ATestIsReadEvenWhenItCannotBeMarked)
{
    // The trigger makes each update of the table fail, so the test can be read but not marked.
    sql(storage("db/old_tests_en.db"), {"CREATE TRIGGER refuse BEFORE UPDATE ON questions_t BEGIN "
                                        "SELECT RAISE(FAIL, 'refused'); END"});
    EXPECT_THAT(older.getTest(1), Optional(Field(&OlderTest::viewed, false)));
    expectLogged("test upd view error: refused");
}

TEST_F(OlderTests, AnExamOffersSixAnswersOrFour)
{
    // One test per speciality makes the random choice certain. Two right answers come with four
    // wrong ones, and one right answer with three. The texts are escaped for HTML.
    EXPECT_THAT(older.getRandomTest(2),
                Optional(FieldsAre(300, _, _, _, ElementsAre("a&lt;1", "b&lt;2"), SizeIs(4))));
    EXPECT_THAT(older.getRandomTest(3),
                Optional(FieldsAre(301, _, _, _, ElementsAre("a"), ElementsAre("w", "x", "y"))));
    EXPECT_FALSE(older.getRandomTest(4));
    expectLogged("test 302 has too few answers");
    EXPECT_FALSE(older.getRandomTest(5));
}

TEST_F(OlderTests, ATaskHasOnlyItsOwnQuestions)
{
    // Questions are numbered from 1 within their task, whatever their ids: number 2 of task 7 is
    // id 42.
    EXPECT_THAT(older.getTaskQst(7, 1), Optional(FieldsAre("Q1", "A1")));
    EXPECT_THAT(older.getTaskQst(7, 2), Optional(FieldsAre("Q\n2", "A\n2")));
    EXPECT_FALSE(older.getTaskQst(7, 3));
    EXPECT_EQ(older.getTaskQstMin(9), 0);
    EXPECT_FALSE(older.getTaskQst(9, 1));
}
