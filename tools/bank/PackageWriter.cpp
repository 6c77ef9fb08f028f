/*
 * Writes a Bank out as a package folder: a set of SQLite files and two folders of pictures. Each
 * database is filled by its own method inside one NewDatabase, which is committed when the method
 * returns. Pictures are drawn on the way, when a text that names one is written, so only diagrams
 * in use end up in the package. Current tests and tasks get one table per theme, while the older
 * layouts put all themes together and repeat an item for each of its specialities.
 */
#include "bank/PackageWriter.h"

#include "bank/Diagrams.h"
#include "bank/NewDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QVariant nextId;
constexpr int notViewed = 0;
// Right answers are put before wrong ones in the list, and a current test has exactly one, so its
// index is fixed.
constexpr int rightAnswerIndex = 0;
const QString hostPictures = "pictures";
const QString taskPictures = "acr_tasks_img";

// The texts "a" and "b" become [{"text":"a"},{"text":"b"}].
QString jsonList(const QStringList& texts)
{
    QJsonArray list;
    for (const QString& text : texts)
        list.append(QJsonObject{{"text", text}});
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// Called once per field, giving two lists in the same order. Position alone ties an answer to its
// question.
QString jsonList(const QList<SubQuestion>& questions, QString SubQuestion::*field)
{
    QStringList texts;
    for (const SubQuestion& question : questions)
        texts.append(question.*field);
    return jsonList(texts);
}

template <typename Item>
void writeThemeNames(NewDatabase& db, const QList<Theme<Item>>& themes)
{
    db.createTable("thms", "id INTEGER PRIMARY KEY, name TEXT");
    // The id is the number from the file name, not the next free one, because the names of the
    // theme tables are built from it.
    for (const Theme<Item>& theme : themes)
        db.insert("thms", {theme.id, theme.name});
}

template <typename Item>
QList<Item> itemsOf(const QList<Theme<Item>>& themes)
{
    QList<Item> items;
    for (const Theme<Item>& theme : themes)
        items.append(theme.items);
    return items;
}

class PackageWriter {
public:
    PackageWriter(const Bank& bank, const Diagrams& diagrams, const QString& folder)
        : bank(bank), diagrams(diagrams), folder(folder)
    {
    }

    void write()
    {
        // Both folders must be emptied before any database is written, since renderOnce() keeps a
        // file it finds. A picture from an earlier run could otherwise stay under a number that
        // now belongs to another diagram.
        makeEmptyFolder(hostPictures);
        makeEmptyFolder(taskPictures);
        writeDatabase("acr_tests.db", &PackageWriter::writeTests);
        writeDatabase("acr_tasks.db", &PackageWriter::writeTasks);
        writeDatabase("u_acr_tests.db", &PackageWriter::writeUserTemplate);
        writeDatabase("old_tests.db", &PackageWriter::writeOlderTests);
        writeDatabase("old_tasks.db", &PackageWriter::writeOlderTasks);
        // A diseases.db from an earlier run must not outlive the diseases it was made from.
        if (bank.diseaseTable.diseases.isEmpty())
            folder.remove("diseases.db");
        else
            writeDatabase("diseases.db", &PackageWriter::writeDiseases);
    }

private:
    void makeEmptyFolder(const QString& name)
    {
        QDir(folder.filePath(name)).removeRecursively();
        // mkpath() creates parent folders too, so the package folder exists by the time the
        // databases are opened.
        folder.mkpath(name);
    }

    void writeDatabase(const QString& name, void (PackageWriter::*fill)(NewDatabase&))
    {
        NewDatabase db(folder.filePath(name));
        (this->*fill)(db);
        // Not reached when filling throws, so that file stays without content, while databases
        // finished before it remain.
        db.commit();
    }

    // Theme 3 goes to the table acr_qst_3, one row per test.
    void writeTests(NewDatabase& db)
    {
        writeThemeNames(db, bank.tests);
        for (const auto& theme : bank.tests) {
            const QString table = "acr_qst_" + QString::number(theme.id);
            db.createTable(table, "id INTEGER PRIMARY KEY, qst TEXT, ans TEXT, correct INTEGER");
            for (const Question& test : theme.items)
                db.insert(table, {nextId, test.text + hostPicture(test.picture),
                                  jsonList(test.right + test.wrong), rightAnswerIndex});
        }
    }

    void writeTasks(NewDatabase& db)
    {
        writeThemeNames(db, bank.tasks);
        for (const auto& theme : bank.tasks) {
            const QString table = "acr_task_" + QString::number(theme.id);
            db.createTable(table, "id INTEGER PRIMARY KEY, stm TEXT, qsts TEXT, ans TEXT");
            for (const Task& task : theme.items)
                db.insert(table, {nextId, task.statement + taskPicture(task.picture),
                                  jsonList(task.questions, &SubQuestion::text),
                                  jsonList(task.questions, &SubQuestion::answer)});
        }
    }

    // Creates the two tables and leaves them without rows.
    void writeUserTemplate(NewDatabase& db)
    {
        for (const char* table : {"choosed", "errors"})
            db.createTable(table, "id INTEGER, thm INTEGER");
    }

    // A test with specialities 1 and 4 gives two rows, each with its own id, and a test with none
    // gives no row. Current tests come before the older ones.
    void writeOlderTests(NewDatabase& db)
    {
        db.createTable("questions_t",
                       "id INTEGER PRIMARY KEY, type INTEGER, viewed INTEGER, qst TEXT, ans TEXT, "
                       "ans2 TEXT, w_ans1 TEXT, w_ans2 TEXT, w_ans3 TEXT, w_ans4 TEXT");
        for (const Question& test : itemsOf(bank.tests + bank.olderTests)) {
            for (const int speciality : test.specialities)
                db.insert("questions_t",
                          {nextId, speciality, notViewed, test.text + hostPicture(test.picture),
                           test.right[0], test.right.value(1, ""), test.wrong[0], test.wrong[1],
                           test.wrong[2], test.wrong.value(3, "")});
        }
    }

    void writeOlderTasks(NewDatabase& db)
    {
        db.createTable("t_tasks", "id INTEGER PRIMARY KEY, type INTEGER, viewed INTEGER, qst TEXT");
        db.createTable("t_qst", "id INTEGER PRIMARY KEY, task INTEGER, qst TEXT, ans TEXT");
        for (const Task& task : itemsOf(bank.tasks)) {
            for (const int speciality : task.specialities)
                writeOlderTask(db, task, speciality);
        }
    }

    // The questions are repeated along with the task, because each points to one row of t_tasks. A
    // task with 2 specialities and 3 questions gives 2 rows there and 6 in t_qst.
    void writeOlderTask(NewDatabase& db, const Task& task, int speciality)
    {
        const QString statement = task.statement + hostPicture(task.picture);
        const int id = db.insert("t_tasks", {nextId, speciality, notViewed, statement});
        for (const SubQuestion& question : task.questions)
            db.insert("t_qst", {nextId, id, question.text, question.answer});
    }

    void writeDiseases(NewDatabase& db)
    {
        for (const char* table : {"symptoms", "diseases"})
            db.createTable(table, "id INTEGER PRIMARY KEY, name TEXT, description TEXT");
        db.createTable("disease_symptoms", "disease INTEGER, symptom INTEGER, weight INTEGER");
        // The rows must go in by list order: the ids then run 1, 2, 3 and match the positions that
        // the weights use as symptom ids.
        for (const Symptom& symptom : bank.diseaseTable.symptoms)
            db.insert("symptoms", {nextId, symptom.name, symptom.description});
        for (const Disease& disease : bank.diseaseTable.diseases) {
            const int id = db.insert("diseases", {nextId, disease.name, disease.description});
            for (const auto& [symptom, weight] : disease.weights)
                db.insert("disease_symptoms", {id, symptom, weight});
        }
    }

    /// Adds the diagram to those that the host serves, and returns the marker that shows it.
    QString hostPicture(const QString& name)
    {
        if (name.isEmpty())
            return {};
        // The fourth drawing by name becomes pictures/4.jpg and the marker [img]4. The number
        // comes from the whole diagram folder, not from the pictures in use, so gaps are normal.
        const QString number = QString::number(diagrams.number(name));
        renderOnce(name, hostPictures + '/' + number + ".jpg");
        return "[img]" + number;
    }

    /// Adds the diagram to those that the app reads itself, and returns the marker that shows it.
    QString taskPicture(const QString& name)
    {
        if (name.isEmpty())
            return {};
        // The file keeps the diagram's name here. A task's diagram may be drawn twice, as a PNG
        // for acr_tasks.db and as a JPEG for old_tasks.db.
        renderOnce(name, taskPictures + '/' + name + ".png");
        return "${image=" + name + ".png}";
    }

    // Several items may name one diagram, and current tests are written to two databases, so the
    // file may already be there.
    void renderOnce(const QString& name, const QString& file)
    {
        if (!folder.exists(file))
            diagrams.render(name, folder.filePath(file));
    }

    // Both references must outlive the writer, which keeps no copy of the bank or the diagrams.
    const Bank& bank;
    const Diagrams& diagrams;
    QDir folder;
};

} // namespace

void writePackage(const Bank& bank, const Diagrams& diagrams, const QString& folder)
{
    PackageWriter(bank, diagrams, folder).write();
}
