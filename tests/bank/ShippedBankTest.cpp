/*
 * Checks the question banks in two ways: by reading the bank sources under SOURCE_DIR, and by
 * querying the packaged databases under PACKAGE_DIR. The parameterised tests run once for each
 * language and look at sizes and at answer lengths. The plain tests compare the two languages with
 * each other and check the links between the disease tables.
 */
#include "Rows.h"
#include "bank/BankReader.h"
#include "bank/Diagrams.h"

using namespace testing;

namespace {

Bank shippedBank(const QString& code)
{
    return readBank(SOURCE_DIR "/langs/" + code + "/bank", Diagrams(SOURCE_DIR "/assets/diagrams"));
}

// The comparison is strict: a right answer that ties with a wrong one for length doesn't count as
// longest. Only the first right answer is measured.
bool rightAnswerIsLongest(const Question& question)
{
    return std::ranges::all_of(question.wrong, [&](const QString& wrong) {
        return wrong.size() < question.right.first().size();
    });
}

/// All that the languages have in common: a line for each entry, without its words.
QStringList outline(const Bank& bank)
{
    QStringList lines;
    // A line holds the theme, the number of right answers or subquestions, the picture and the
    // specialities, so "3 1 x.png 7" is an entry of theme 3 with one part.
    const auto add = [&](int theme, const auto& item, qsizetype parts) {
        QString line = QString("%1 %2 %3").arg(theme).arg(parts).arg(item.picture);
        for (const int speciality : item.specialities)
            line += ' ' + QString::number(speciality);
        lines.append(line);
    };
    for (const auto& theme : bank.tests + bank.olderTests) {
        for (const Question& question : theme.items)
            add(theme.id, question, question.right.size());
    }
    for (const auto& theme : bank.tasks) {
        for (const Task& task : theme.items)
            add(theme.id, task, task.questions.size());
    }
    return lines;
}

class ShippedBank : public TestWithParam<const char*> {
protected:
    QStringList packaged(const QString& file, const QString& statement) const
    {
        return rows(QString(PACKAGE_DIR "/langs/%1/%2").arg(GetParam(), file), statement);
    }

    // Read anew for each test, as GoogleTest builds a fresh fixture every time.
    const Bank bank = shippedBank(GetParam());
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Languages, ShippedBank, Values("en", "ru"));

TEST_P(ShippedBank, FillsEveryThemeAndASecondBlock)
{
    EXPECT_THAT(packaged("acr_tests.db", "SELECT id FROM thms"),
                ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    // Theme 6 needs 101 questions, one more than a block of 100 holds, so that a second block
    // exists.
    for (const auto& theme : bank.tests)
        EXPECT_GE(theme.items.size(), theme.id == 6 ? 101 : 30) << theme.id;
}

TEST_P(ShippedBank, FillsEverySpeciality)
{
    EXPECT_THAT(packaged("old_tests.db",
                         "SELECT type FROM questions_t GROUP BY type HAVING count(*) >= 10"),
                SizeIs(12));
    EXPECT_THAT(packaged("old_tests.db", "SELECT id FROM questions_t WHERE ans2 != ''"),
                Not(IsEmpty()));
    EXPECT_THAT(packaged("old_tasks.db", "SELECT DISTINCT type FROM t_tasks"),
                UnorderedElementsAre("1", "2", "3"));
    EXPECT_THAT(packaged("old_tasks.db", "SELECT count(*) FROM t_qst GROUP BY task"),
                AllOf(SizeIs(Ge(16)), Each(AnyOf("3", "4", "5"))));
}

TEST_P(ShippedBank, LengthDoesNotGiveTheAnswerAway)
{
    for (const auto& theme : bank.tests) {
        const auto longest = std::ranges::count_if(theme.items, rightAnswerIsLongest);
        // Whole-number form of "at most 40 percent": with 30 questions, 12 give 1200 against 1200
        // and pass, while 13 fail.
        EXPECT_LE(100 * longest, 40 * theme.items.size()) << theme.name.toStdString();
    }
}

TEST(ShippedBanks, AreAlikeInBothLanguages)
{
    // The outlines are compared in order, so the same entries in another sequence fail too.
    EXPECT_EQ(outline(shippedBank("en")), outline(shippedBank("ru")));
}

TEST(ShippedBanks, EverySymptomLeadsToADisease)
{
    const QString path = PACKAGE_DIR "/langs/ru/diseases.db";
    EXPECT_THAT(rows(path, "SELECT id FROM diseases"), SizeIs(Ge(30)));
    EXPECT_THAT(
        rows(path,
             "SELECT name FROM symptoms WHERE id NOT IN (SELECT symptom FROM disease_symptoms)"),
        IsEmpty());
}
