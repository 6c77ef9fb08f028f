/*
 * Runs the bank compiler on small source folders and checks the databases and pictures it writes,
 * or the message with which it refuses. Each test builds a `Sources`, which starts out as a valid
 * bank in a temporary folder, adds or replaces files and compiles. Results are read back as rows
 * whose columns are joined by "|". Refusals go through `expectRefusal`, which also makes sure that
 * no output appeared.
 */
#include "Rows.h"
#include "bank/BankError.h"
#include "bank/BankReader.h"
#include "bank/Diagrams.h"
#include "bank/PackageWriter.h"

#include <QImage>
#include <QTemporaryDir>

using namespace testing;

namespace {

const QByteArray heading = "theme: Theme\n\n";
// One right and three wrong answers, the shape that both kinds of tests accept. The closing line
// break lets a case append further lines.
const QByteArray answers = "+ a\n- b\n- c\n- d\n";

/// A small sound bank, to which a test adds files.
class Sources {
public:
    Sources()
    {
        // Red to the edges of its view box; the tasks test relies on that when it checks pixels.
        write("diagrams/square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">
                                        <rect width="9" height="9" fill="#f00"/></svg>)");
        write("bank/tests/1-first.txt", "theme: First\n\n? Known?\n" + answers);
        write("bank/symptoms.txt", "symptom: Cough\n= Loud.\n\nsymptom: Fever\n= Hot.\n");
    }

    void write(const QString& name, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(root.filePath(name)).path());
        QFile file(root.filePath(name));
        // A fatal assertion leaves only this function, which therefore has to return void; the
        // test itself runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void compile()
    {
        const Diagrams diagrams(root.filePath("diagrams"));
        // The whole bank is read before `writePackage` starts, as its argument, so an error in
        // reading leaves no output folder behind.
        writePackage(readBank(root.filePath("bank"), diagrams), diagrams, output(""));
    }

    QString output(const QString& name) const { return root.filePath("out/" + name); }

private:
    QTemporaryDir root;
};

// `place` is what follows the file name in the message, such as `:3: "Bad`, and `problem` may
// stand anywhere in it.
void expectRefusal(const QString& file, const QByteArray& content, const std::string& place,
                   const std::string& problem)
{
    Sources sources;
    sources.write("bank/" + file, content);
    EXPECT_THAT(
        [&] { sources.compile(); },
        ThrowsMessage<BankError>(AllOf(HasSubstr(file.toStdString() + place), HasSubstr(problem))))
        << content.toStdString();
    EXPECT_FALSE(QFile::exists(sources.output("")));
}

} // namespace

TEST(BankCompiler, WritesTestsForBothSections)
{
    Sources sources;
    // Mixes Windows line ends, a comment, a question continued on a second line and a right answer
    // that is not the first. Speciality 3 comes from the heading and 8 from the entry, so the
    // older section lists the question twice.
    sources.write("bank/tests/10-last.txt",
                  "theme: Сердце\r\nspeciality: 3\r\n\r\n// A comment.\r\n? Which\r\n  one?\r\n"
                  "- b\r\n+ \"a\"\r\n- c\r\n- d\r\npicture: square\r\nspeciality: 8\r\n");
    // Two right and four wrong answers, a shape for older tests only, in a file without a final
    // line break. It shares number 1 with "1-first.txt", which is allowed because the folders
    // differ.
    sources.write("bank/older-tests/1-two.txt",
                  heading + "? Two?\n+ y\n" + answers + "- z\nspeciality: 12");
    sources.compile();

    const QString tests = sources.output("acr_tests.db");
    EXPECT_THAT(rows(tests, "SELECT id, name FROM thms"), ElementsAre("1|First", "10|Сердце"));
    // The file's number 10 names the table. The right answer moves to the front of the list, hence
    // the 0 in `correct`.
    EXPECT_THAT(rows(tests, "SELECT id, qst, ans, correct FROM acr_qst_10"),
                ElementsAre(R"(1|Which one?[img]1|)"
                            R"([{"text":"\"a\""},{"text":"b"},{"text":"c"},{"text":"d"}]|0)"));
    // "Known?" is absent, because neither its heading nor its entry names a speciality.
    EXPECT_THAT(rows(sources.output("old_tests.db"),
                     "SELECT type, viewed, qst, ans, ans2, w_ans1, w_ans2, w_ans3, w_ans4 "
                     "FROM questions_t"),
                ElementsAre("3|0|Which one?[img]1|\"a\"||b|c|d|",
                            "8|0|Which one?[img]1|\"a\"||b|c|d|", "12|0|Two?|y|a|b|c|d|z"));
    EXPECT_EQ(QImage(sources.output("pictures/1.jpg")).size(), QSize(810, 446));
    // The player's file must have both tables, and they must start without rows.
    EXPECT_THAT(rows(sources.output("u_acr_tests.db"),
                     "SELECT id, thm FROM choosed UNION SELECT id, thm FROM errors"),
                IsEmpty());
}

TEST(BankCompiler, WritesTasksForBothSections)
{
    Sources sources;
    // The speciality in the heading holds for both tasks, and only the first has a picture, so the
    // second shows that none is carried over.
    sources.write("bank/tasks/2-cases.txt",
                  "theme: Cases\nspeciality: 2\n\ntask: BP 90/60.\npicture: square\n"
                  "? q1\n= a1\n? q2\n= a2\n\ntask: Next.\n? q3\n= a3\n");
    sources.compile();

    // This section names the picture by its file, whereas the older one below refers to it by
    // number.
    EXPECT_THAT(
        rows(sources.output("acr_tasks.db"), "SELECT stm, qsts, ans FROM acr_task_2 WHERE id = 1"),
        ElementsAre(R"(BP 90/60.${image=square.png}|[{"text":"q1"},{"text":"q2"}]|)"
                    R"([{"text":"a1"},{"text":"a2"}])"));
    // Question ids run on from one task to the next: 1 and 2, then 3. `getTaskQst` needs them
    // consecutive within a task, since it adds the number to the first id.
    EXPECT_THAT(
        rows(sources.output("old_tasks.db"), "SELECT type, t.qst, q.id, q.qst, ans FROM t_tasks t "
                                             "JOIN t_qst q ON task = t.id"),
        ElementsAre("2|BP 90/60.[img]1|1|q1|a1", "2|BP 90/60.[img]1|2|q2|a2", "2|Next.|3|q3|a3"));
    const QImage picture(sources.output("acr_tasks_img/square.png"));
    // The diagram is drawn on white with a margin: red in the middle, white in the corner,
    // although the drawing itself fills its box.
    EXPECT_EQ(picture.pixelColor(picture.rect().center()), Qt::red);
    EXPECT_EQ(picture.pixelColor(0, 0), Qt::white);
}

TEST(BankCompiler, WritesDiseasesWithWeightedSymptoms)
{
    Sources sources;
    // The three words stand for weights: key is 3, common 2 and possible 1. Symptoms are written
    // in lower case here and still have to match "Fever" and "Cough".
    sources.write("bank/diseases.txt", "disease: Flu\n= Viral.\nkey: fever\npossible: cough\n\n"
                                       "disease: Cold\n= Mild.\ncommon: cough, fever\n");
    sources.compile();

    EXPECT_THAT(rows(sources.output("diseases.db"),
                     "SELECT d.name, d.description, s.name, weight FROM disease_symptoms "
                     "JOIN diseases d ON d.id = disease JOIN symptoms s ON s.id = symptom"),
                UnorderedElementsAre("Flu|Viral.|Fever|3", "Flu|Viral.|Cough|1",
                                     "Cold|Mild.|Cough|2", "Cold|Mild.|Fever|2"));
}

TEST(BankCompiler, ReplacesItsEarlierOutputAndNothingElse)
{
    Sources sources;
    // The first run has a picture and the second has none, so a "1.jpg" found afterwards could
    // only be left over from the first.
    sources.write("bank/tests/1-first.txt", heading + "? Old?\npicture: square\n" + answers);
    sources.compile();
    // A file that the compiler did not write, put between the runs to show that the output folder
    // is not simply emptied.
    sources.write("out/words.txt", "kept");
    sources.write("bank/tests/1-first.txt", heading + "? New?\n" + answers);
    sources.compile();

    EXPECT_THAT(rows(sources.output("acr_tests.db"), "SELECT qst FROM acr_qst_1"),
                ElementsAre("New?"));
    EXPECT_FALSE(QFile::exists(sources.output("pictures/1.jpg")));
    EXPECT_TRUE(QFile::exists(sources.output("words.txt")));
}

TEST(BankCompiler, RefusesAMalformedEntryByFileLineAndText)
{
    // Each entry breaks one rule. Two right and four wrong answers are refused under "tests",
    // while "older-tests" refuses two and three. Answers are compared without regard to case, so
    // "A" repeats "a". Six questions are one more than a task may have, and the speciality ends at
    // 12 for tests but at 3 for tasks.
    const struct {
        QString file;
        QByteArray entry;
        std::string problem;
    } cases[] = {
        {"tests/2-t.txt", "? Bad\n+ a\n- b\n- c", "1 right and 3 wrong"},
        {"tests/2-t.txt", "? Bad\n- a\n- b\n- c\n- d", "1 right and 3 wrong"},
        {"tests/2-t.txt", "? Bad\n+ y\n- z\n" + answers, "1 right and 3 wrong"},
        {"tests/2-t.txt", "? Bad\n+ a\n- b\n- c\n-", "'-' line is empty"},
        {"tests/2-t.txt", "? Bad\n+ a\n- b\n- c\n- A", "\"A\" is repeated"},
        {"tests/2-t.txt", "? Bad\n" + answers + "? Next\n" + answers, "more than one '?'"},
        {"tests/2-t.txt", "? Bad\n" + answers + "picture: circle", "circle.svg is missing"},
        {"tests/2-t.txt", "? Bad\n" + answers + "pictur: square", "begins with 'pictur:'"},
        {"tests/2-t.txt", "? Bad\n" + answers + "speciality: 13", "from 1 to 12"},
        {"tests/2-t.txt", "? Bad!\n" + answers, "'!' cannot be sent"},
        {"tests/2-t.txt", "? Bad\n+ a\n- b\n- c\n- #4", "'#' cannot be sent"},
        {"tests/2-t.txt", "? Bad 1/2\n" + answers, "'/' cannot be sent"},
        {"tests/2-t.txt", "? Bad **-*]\n" + answers, "'*' cannot be sent"},
        {"tests/2-t.txt", "? Bad K <3.5\n" + answers, "'<' would be taken for markup"},
        {"tests/2-t.txt", "? Bad[img]1\n" + answers, "'[' would be taken for markup"},
        {"older-tests/1-t.txt", "? Bad\n+ y\n" + answers, "or 2 and 4"},
        {"tasks/1-t.txt", "task: Bad", "1 to 5 questions"},
        {"tasks/1-t.txt", "task: Bad\n" + QByteArray("? q\n= a\n").repeated(6), "1 to 5 questions"},
        {"tasks/1-t.txt", "task: Bad\n? q\n? r\n= a\n= b", "followed by one '='"},
        {"tasks/1-t.txt", "task: Bad\n? q\n= a\n= b", "followed by one '='"},
        {"tasks/1-t.txt", "task: Bad\n? q\n= a\nspeciality: 4", "from 1 to 3"},
    };
    // The quote after "Bad" is left open, so that the same place also fits texts such as "Bad!"
    // and "Bad[img]1".
    for (const auto& [file, entry, problem] : cases)
        expectRefusal(file, heading + entry, ":3: \"Bad", problem);

    // Differs from the question in "1-first.txt" only in case. The message has to name both
    // places, the new entry and the earlier one.
    expectRefusal("tests/2-t.txt", heading + "? KNOWN?\n" + answers, ":3: \"KNOWN?", "first.txt:3");
    expectRefusal("tests/2-t.txt", "theme: A/B\n\n? Q\n" + answers, ":1: \"A/B", "'/'");
    expectRefusal("diseases.txt", "disease: Bad\n= d\nkey: rash", ":1: \"Bad", "\"rash\" is not");
    expectRefusal("diseases.txt", "disease: Bad\n= d\nkey: cough\ncommon: cough", ":1: \"Bad",
                  "is repeated");
}

TEST(BankCompiler, RefusesAMalformedFile)
{
    const QByteArray sound = heading + "? Q\n" + answers;
    // These refusals concern the file as a whole, so only a colon is expected after its name,
    // without a line or text.
    expectRefusal("tests/unnumbered.txt", sound, ":", "a number of its own");
    // Clashes with "1-first.txt", which `Sources` has already written.
    expectRefusal("tests/1-second.txt", sound, ":", "a number of its own");
    expectRefusal("tests/2-t.txt", heading, ":", "at least one entry");
    // The byte C0 never occurs in UTF-8, so the text cannot be decoded.
    expectRefusal("tests/2-t.txt", heading + "? \xC0\xE0?\n" + answers, ":", "not UTF-8");
}
