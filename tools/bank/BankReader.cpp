/*
 * Turns one language's folder of text files into a checked Bank. Tests, older tests and tasks
 * share one path from folder to file, heading and entries, and a member function handed down that
 * path reads the single entry. One BankReader serves the whole folder because its record of
 * claimed texts spans all three kinds, so a task may not repeat the text of a test. Checks run
 * during reading, and the first fault ends the read with a BankError. The package writer indexes
 * answer lists directly, relying on the answer counts enforced here.
 */
#include "bank/BankReader.h"

#include "bank/BankError.h"
#include "bank/Diagrams.h"
#include "bank/DiseaseReader.h"
#include "bank/Entry.h"

namespace {

constexpr int lastSpeciality = 12;
constexpr int lastSpecialityWithTasks = 3;
constexpr int maxSubQuestions = 5;

// A missing line gives an empty set, and a number given twice counts once.
std::set<int> readSpecialities(const Entry& entry, int last)
{
    std::set<int> specialities;
    for (const QString& word : entry.optional("speciality:").split(' ', Qt::SkipEmptyParts)) {
        // toInt() gives 0 for a word that is not a number, so the range check refuses that as
        // well.
        const int speciality = word.toInt();
        if (speciality < 1 || speciality > last)
            entry.refuse(QString("a speciality is a number from 1 to %1").arg(last));
        specialities.insert(speciality);
    }
    return specialities;
}

void checkAnswersDiffer(const Entry& entry, const Question& question)
{
    // Right and wrong answers form one list, so a wrong answer that equals the right one is caught
    // too. Each is compared only with those before it, never with itself.
    const QStringList answers = question.right + question.wrong;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        if (answers.first(i).contains(answers[i], Qt::CaseInsensitive))
            entry.refuse(QString("the answer \"%1\" is repeated").arg(answers[i]));
    }
}

bool hasAnswers(const Question& question, int right, int wrong)
{
    return question.right.size() == right && question.wrong.size() == wrong;
}

// Pairs the nth '?' with the nth '='. Call checkLines() first, so that no foreign marker can upset
// the pair count below.
QList<SubQuestion> readSubQuestions(const Entry& entry)
{
    const QStringList texts = entry.all("?");
    const QStringList answers = entry.all("=");
    if (texts.isEmpty() || texts.size() > maxSubQuestions)
        entry.refuse(QString("a task has 1 to %1 questions").arg(maxSubQuestions));
    if (answers.size() != texts.size() || entry.markers().join("").count("?=") != texts.size())
        entry.refuse("each '?' line is followed by one '=' line");
    QList<SubQuestion> questions;
    for (qsizetype i = 0; i < texts.size(); ++i)
        questions.append({texts[i], answers[i]});
    return questions;
}

/// The files of a folder by theme id, which is the number that begins a file's name.
std::map<int, QString> themeFiles(const QDir& folder)
{
    std::map<int, QString> paths;
    for (const QString& name : folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        // "1-anatomy.txt" gives 1. A name without a number or a hyphen, such as "2.txt", gives 0
        // and is refused, as is "01-x.txt" beside "1-y.txt". The map then sorts by value, so theme
        // 2 comes before theme 10.
        const int id = name.section('-', 0, 0).toInt();
        if (id < 1 || !paths.emplace(id, folder.filePath(name)).second)
            throw BankError(folder.filePath(name)
                            + ": the name begins with a number of its own, as in 1-anatomy.txt");
    }
    return paths;
}

class BankReader {
public:
    explicit BankReader(const Diagrams& diagrams) : diagrams(diagrams) {}

    Bank read(const QDir& folder)
    {
        // These run in the order written, so a text found in both tests and older-tests is
        // reported at the older test.
        return {
            readThemes(folder.filePath("tests"), &BankReader::readTest, lastSpeciality),
            readThemes(folder.filePath("older-tests"), &BankReader::readOlderTest, lastSpeciality),
            readThemes(folder.filePath("tasks"), &BankReader::readTask, lastSpecialityWithTasks),
            readDiseaseTable(folder),
        };
    }

private:
    template <typename Item>
    using ItemReader = Item (BankReader::*)(const Entry&);

    template <typename Item>
    QList<Theme<Item>> readThemes(const QString& folder, ItemReader<Item> readItem, int last)
    {
        QList<Theme<Item>> themes;
        for (const auto& [id, path] : themeFiles(folder))
            themes.append(readTheme(id, path, readItem, last));
        return themes;
    }

    template <typename Item>
    Theme<Item> readTheme(int id, const QString& path, ItemReader<Item> readItem, int last)
    {
        QList<Entry> entries = Entry::readAll(path);
        if (entries.size() < 2)
            throw BankError(path + ": a theme has a heading and at least one entry");
        const Entry heading = entries.takeFirst();
        heading.checkLines({"theme:", "speciality:"});
        heading.checkSendable();
        Theme<Item> theme{id, heading.one("theme:")};
        for (const Entry& entry : entries) {
            Item item = (this->*readItem)(entry);
            item.picture = readPicture(entry);
            // The heading's specialities hold for every item, and an entry can only add to them: a
            // heading with "1 2" and an entry with "2 5" give 1, 2 and 5.
            item.specialities = readSpecialities(heading, last);
            item.specialities.merge(readSpecialities(entry, last));
            theme.items.append(item);
        }
        return theme;
    }

    Question readTest(const Entry& entry)
    {
        Question question = readQuestion(entry);
        if (!hasAnswers(question, 1, 3))
            entry.refuse("a question has 1 right and 3 wrong answers");
        // Older tests and tasks skip this check, so their texts may contain a character such as
        // '/' or '#'.
        entry.checkSendable();
        return question;
    }

    Question readOlderTest(const Entry& entry)
    {
        Question question = readQuestion(entry);
        if (!hasAnswers(question, 1, 3) && !hasAnswers(question, 2, 4))
            entry.refuse("an older test has 1 right and 3 wrong answers, or 2 and 4");
        return question;
    }

    Question readQuestion(const Entry& entry)
    {
        entry.checkLines({"?", "+", "-", "picture:", "speciality:"});
        Question question{entry.one("?"), entry.all("+"), entry.all("-")};
        checkAnswersDiffer(entry, question);
        texts.claim(question.text, entry);
        return question;
    }

    Task readTask(const Entry& entry)
    {
        entry.checkLines({"task:", "?", "=", "picture:", "speciality:"});
        Task task{entry.one("task:"), readSubQuestions(entry)};
        texts.claim(task.statement, entry);
        return task;
    }

    QString readPicture(const Entry& entry) const
    {
        QString name = entry.optional("picture:");
        // Diagrams::number() would give 0 for an unknown name, so a missing drawing has to be
        // refused before anything is written.
        if (!name.isEmpty() && !diagrams.contains(name))
            entry.refuse(QString("the picture %1.svg is missing").arg(name));
        return name;
    }

    const Diagrams& diagrams;
    // Shared by every theme of a read. A second read() on the same object would refuse texts
    // claimed by the first.
    UniqueTexts texts;
};

} // namespace

Bank readBank(const QString& folder, const Diagrams& diagrams)
{
    Bank bank = BankReader(diagrams).read(folder);
    // Only tests are compulsory. A folder that does not exist lists no files, so a mistyped path
    // ends here too.
    if (bank.tests.isEmpty())
        throw BankError(folder + ": there is no theme in tests/");
    return bank;
}
