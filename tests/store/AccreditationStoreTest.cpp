/*
 * Checks the bank of test questions and tasks against two SQLite files that the fixture writes for
 * English before it starts the store. A question or task that cannot be parsed reads as absent and
 * leaves a log entry, so the tests pair an empty result with the entry they expect. Starting in
 * Russian leads to files that were not written. The last test covers the decoding of URL text by
 * itself.
 */
#include "store/StoreFixture.h"
#include "store/UrlDecode.h"

#include <set>

using namespace testing;

namespace {

class Accreditation : public StoreFixture {
protected:
    /// Theme 1 has 250 questions with the ids 2, 4, 6 and so on; theme 2 has the one question 999.
    Accreditation()
    {
        // There are five answers and one is a number: the store keeps the first four and turns the
        // 2 into text.
        const QString answers =
            R"('[{"text":"a<b"},{"text":2},{"text":"c"},{"text":"d"},{"text":"e"}]')";
        // The ids are twice the row number, so a mix-up of id and position shows up: row 201 has
        // the id 402.
        sql(testsDb,
            {"CREATE TABLE thms (id, name)", "INSERT INTO thms VALUES (2, 'Small'), (1, 'Large')",
             "CREATE TABLE acr_qst_1 (id, qst, ans, correct)",
             "CREATE TABLE acr_qst_2 (id, qst, ans, correct)",
             fill("acr_qst_1", 250, R"(2 * n, '\tQ' || n, )" + answers + ", 0"),
             "INSERT INTO acr_qst_2 VALUES (999, 'Only', " + answers + ", 1)"});
        // In these raw strings \n and \t reach the database as a backslash and a letter, and the
        // doubled backslashes of the JSON come out the same way once it is parsed.
        sql(tasksDb,
            {"CREATE TABLE acr_task_1 (id, stm, qsts, ans)",
             R"(INSERT INTO acr_task_1 VALUES (5, '\tOne\n\rtwo${image=a.png}\nthree${image=b.png}',
                         '[{"text":"Why\\r\\nso?"}]', '[{"text":"\\tBe\\rcause"}]'))",
             R"(INSERT INTO acr_task_1 VALUES (6, 'Unanswered', '[{"text":"Why?"}]', '[]'))"});
        start();
    }

    // Members are initialised before the constructor's body runs, so it can use these paths
    // although they are declared below it.
    const QString testsDb = packaged("en/acr_tests.db");
    const QString tasksDb = packaged("en/acr_tasks.db");
    AccreditationStore& bank = store.accreditation;
};

} // namespace

TEST_F(Accreditation, BrowsesThemesBlocksAndQuestions)
{
    EXPECT_THAT(bank.AcrTeGetThms(), ElementsAre(FieldsAre(2, "Small"), FieldsAre(1, "Large")));
    EXPECT_EQ(bank.AcrTeGetQstsCn(1), 250);
    // Skipping 200 of the 250 questions leaves 50 for a block of 100, beginning with Q201.
    const auto block = bank.AcrTeGetQstsLim(1, 200, 100);
    ASSERT_THAT(block, SizeIs(50));
    EXPECT_THAT(block.front(), FieldsAre(402, "Q201"));
    // The list drops the leading \t from the text, while the full question keeps it as two
    // characters.
    EXPECT_THAT(bank.AcrTeGetQst(1, 402),
                Optional(FieldsAre(402, "\\tQ201", ElementsAre("a<b", "2", "c", "d"), 0)));
    EXPECT_FALSE(bank.AcrTeGetQst(1, 403));
}

TEST_F(Accreditation, AnExamGivesEveryThemeTheSameChance)
{
    std::multiset<int> drawn;
    for (int draw = 0; draw < 400; ++draw)
        drawn.insert(bank.AcrTeGetRandomQst().value().id);
    // Picking the theme first gives question 999 half of the 400 draws; picking among all 251
    // questions would give it about two. The standard deviation is 10, so 40 leaves ample room for
    // chance.
    EXPECT_NEAR(drawn.count(999), 200, 40);
    EXPECT_GT(std::set(drawn.begin(), drawn.end()).size(), 100);
}

TEST_F(Accreditation, TrainingDrawsAllOfItsBlockAndNothingElse)
{
    std::set<int> drawn;
    for (int draw = 0; draw < 60; ++draw)
        drawn.insert(bank.AcrTeGetRandomQstLim(1, 41, 6).value().id);
    // The block begins after 41 * 6 = 246 questions, so just rows 247 to 250 are left, with the
    // ids 494 to 500. Sixty draws miss one of the four about once in ten million runs.
    EXPECT_THAT(drawn, ElementsAre(494, 496, 498, 500));
    EXPECT_FALSE(bank.AcrTeGetRandomQstLim(1, 3));
}

TEST_F(Accreditation, ABrokenQuestionIsLoggedAndNotAsked)
{
    // In turn: JSON that is cut off, an object instead of a list, numbers instead of objects, and
    // too few answers.
    for (const QString answers : {"[{", "{}", "[1, 2, 3, 4]", R"([{"text":"a"},{"text":"b"}])"}) {
        sql(testsDb, {"UPDATE acr_qst_2 SET ans = '" + answers + "'"});
        EXPECT_FALSE(bank.AcrTeGetRandomQst(2)) << answers.toStdString();
        expectLogged("row 999 of acr_qst_2");
    }
}

TEST_F(Accreditation, AnEmptyDamagedOrMissingBankIsLoggedAndReadsAsEmpty)
{
    EXPECT_EQ(bank.AcrTeGetQstsCn(1), 250);
    sql(testsDb, {"DELETE FROM acr_qst_2"});
    EXPECT_FALSE(bank.AcrTeGetRandomQst(2));
    expectLogged("no rows in acr_qst_2");

    writeFile(tasksDb, QByteArray(5000, 'x'));
    EXPECT_THAT(bank.AcrTaGetThms(), IsEmpty());
    expectLogged("acr_tasks.db: file is not a database");

    start("ru");
    EXPECT_EQ(bank.AcrTeGetQstsCn(1), 0);
    EXPECT_FALSE(bank.AcrTeGetRandomQst());
    expectLogged("ru/acr_tests.db: the file is missing");
}

TEST_F(Accreditation, ATaskComesBackDecoded)
{
    EXPECT_EQ(bank.AcrTaGetQstsCn(1), 2);
    EXPECT_THAT(bank.AcrTaGetQstsLim(1, 1, 30), ElementsAre(FieldsAre(6, "Unanswered")));
    EXPECT_THAT(bank.AcrTaGetQst(1, 5),
                Optional(FieldsAre(5, "One\ntwo\nthree", ElementsAre("a.png", "b.png"),
                                   ElementsAre(FieldsAre("Why\nso?", "Be\ncause")))));
    // The task has one question and no answer to pair it with, so it is refused although the list
    // above shows it.
    EXPECT_FALSE(bank.AcrTaGetQst(1, 6));
    expectLogged("row 6 of acr_task_1");
}

TEST_F(Accreditation, APictureNameCannotLeaveItsFolder)
{
    const QString picture = packaged("en/acr_tasks_img/a.png");
    writeFile(picture, "x");
    // This folder's name begins with that of the picture folder, so comparing the paths as mere
    // text would let it through.
    writeFile(packaged("en/acr_tasks_img2/a.png"), "x");
    // The link lies in the folder but leads out of it, which shows only once links are resolved.
    QFile::link(testsDb, packaged("en/acr_tasks_img/link.png"));
    EXPECT_EQ(bank.taskPicturePath("a.png"), QFileInfo(picture).canonicalFilePath());
    for (const QString& name : QStringList{"b.png", "", "../acr_tests.db",
                                           "../acr_tasks_img2/a.png", "link.png", testsDb})
        EXPECT_FALSE(bank.taskPicturePath(name)) << name.toStdString();

    // No picture folder was written for this language, and even an existing absolute path must
    // still be refused.
    start("ru");
    EXPECT_FALSE(bank.taskPicturePath(testsDb));
}

TEST(UrlDecode, DecodesEscapesThenPlusesThenEqualsSigns)
{
    // Escapes go first, so %2B becomes a plus and then a space; six d in a row then become an
    // equals sign, which leaves one of the seven. %2541 is decoded once, to %41.
    EXPECT_EQ(urlDecode("%D0%AF+я%2Bb%3Dcddddddd%2541"), "Я я b=c=d%41");
    // The last one is valid hex, but the byte only begins a two-byte UTF-8 character.
    for (const char* malformed : {"100%", "%4", "%zz", "%D0"})
        EXPECT_THROW(urlDecode(malformed), std::invalid_argument) << malformed;
}
