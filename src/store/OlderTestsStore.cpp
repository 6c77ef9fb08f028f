/*
 * Reads the older tests from one SQLite file and the older tasks from another, with the same
 * helpers for both. Lists come in blocks of ids with their viewed marks, and a neighbour is looked
 * up by reading its block again, so no position is kept between calls. Opening a single entry
 * writes its mark before reading it. An exam draw takes a path of its own, which reshapes the
 * answers and turns down a test that lacks right or wrong ones.
 */
#include "store/OlderTestsStore.h"

#include "store/BankText.h"

namespace {

constexpr QLatin1StringView olderTestTable("questions_t");
constexpr QLatin1StringView olderTaskTable("t_tasks");
// The order matters: `testFrom` and `examTestFrom` read these columns by position, with the right
// answers at 4 and 5 and the wrong ones from 6 to 9.
constexpr QLatin1StringView
    testColumns("id, type, viewed, qst, ans, ans2, w_ans1, w_ans2, w_ans3, w_ans4");
constexpr QLatin1StringView taskColumns("id, type, viewed, qst");

// Gives a table name with its condition, such as "t_tasks WHERE type = 3", to be put after FROM.
// Only a number is added, so nothing needs quoting.
QString ofType(const QString& table, int type)
{
    return table + " WHERE type = " + QString::number(type);
}

std::vector<BlockEntry> readBlock(BankFile& file, const QString& source, int block)
{
    constexpr qint64 size = OlderTestsStore::blockSize;
    // Blocks count from 0: block 2 skips 200 rows and returns up to 100. The offset is computed in
    // 64 bits, so a large block number does not overflow.
    const Rows rows = file.require("SELECT id, viewed FROM " + source + " LIMIT ? OFFSET ?",
                                   {size, block * size});
    return rows.map([](const Row& row) { return BlockEntry{row.integer(0), row.integer(1) == 1}; });
}

int neighbourIn(const std::vector<BlockEntry>& block, int id, Direction direction)
{
    const qsizetype position = std::ranges::find(block, id, &BlockEntry::id) - block.begin();
    const qsizetype neighbour = direction == Direction::next ? position + 1 : position - 1;
    // An unknown id gets the position just past the end. In a block of 3, going back from there
    // would give index 2, a real entry, so the position itself has to be checked too.
    const bool exists =
        position < std::ssize(block) && neighbour >= 0 && neighbour < std::ssize(block);
    return exists ? block[neighbour].id : OlderTestsStore::noNeighbour;
}

Rows view(BankFile& file, const QString& columns, const QString& table, int id)
{
    // Marking comes before reading, so that the returned entry already carries the mark. An
    // unknown id changes no row and then reads as empty.
    file.write("UPDATE " + table + " SET viewed = 1 WHERE id = ?", {id}, "test upd view error: ");
    return file.require("SELECT " + columns + " FROM " + table + " WHERE id = ? LIMIT 1", {id});
}

QStringList answersIn(const Row& row, std::initializer_list<int> columns)
{
    QStringList answers;
    for (const int column : columns)
        answers.append(row.text(column));
    // A null `QString` equals an empty one, so this drops columns that are NULL as well as those
    // with empty text.
    answers.removeAll(QString());
    return answers;
}

OlderTest testFrom(const Row& row)
{
    return {.id = row.integer(0),
            .type = row.integer(1),
            .viewed = row.integer(2) == 1,
            .text = row.text(3),
            .rightAnswers = answersIn(row, {4, 5}),
            .wrongAnswers = answersIn(row, {6, 7, 8, 9})};
}

OlderTest examTestFrom(const Row& row)
{
    OlderTest test = testFrom(row);
    // Only the right answers are escaped: "K <3.5" becomes "K &lt;3.5" there, while a wrong answer
    // keeps its "<".
    test.rightAnswers.replaceInStrings("<", "&lt;");
    // Counted after empty columns are dropped, so a test without `ans2` has one right answer. It
    // then offers at most 1 + 3 choices, and a test with two right answers at most 2 + 4.
    if (test.rightAnswers.size() == 1)
        test.wrongAnswers = answersIn(row, {6, 7, 8});
    return test;
}

} // namespace

void OlderTestsStore::open(const QString& testsFile, const QString& tasksFile)
{
    // Both files are opened for update, because `getTest` and `getTask` write viewed marks.
    sqlConnectionSync2.open(testsFile, Database::Mode::update);
    sqlConnectionSync3.open(tasksFile, Database::Mode::update);
}

void OlderTestsStore::close()
{
    sqlConnectionSync2.close();
    sqlConnectionSync3.close();
}

int OlderTestsStore::getTestsCn(int type)
{
    return sqlConnectionSync2.count(ofType(olderTestTable, type));
}

std::vector<BlockEntry> OlderTestsStore::getTests(int type, int block)
{
    return readBlock(sqlConnectionSync2, ofType(olderTestTable, type), block);
}

int OlderTestsStore::getTestNear(int type, int block, int id, Direction direction)
{
    return neighbourIn(getTests(type, block), id, direction);
}

std::optional<OlderTest> OlderTestsStore::getTest(int id)
{
    const Rows rows = view(sqlConnectionSync2, testColumns, olderTestTable, id);
    return rows.empty() ? std::nullopt : std::optional(testFrom(rows.first()));
}

std::optional<OlderTest> OlderTestsStore::getRandomTest(int type)
{
    const Rows drawn = sqlConnectionSync2.draw(testColumns, ofType(olderTestTable, type), random);
    if (drawn.empty())
        return std::nullopt;
    OlderTest test = examTestFrom(drawn.first());
    // An exam needs something to choose between. The caller gets the same empty result as when the
    // type has no tests; only the report tells the two apart.
    if (test.rightAnswers.isEmpty() || test.wrongAnswers.isEmpty()) {
        sqlConnectionSync2.report(QString("test %1 has too few answers").arg(test.id));
        return std::nullopt;
    }
    return test;
}

int OlderTestsStore::getTasksCn(int type)
{
    return sqlConnectionSync3.count(ofType(olderTaskTable, type));
}

std::vector<BlockEntry> OlderTestsStore::getTasks(int type, int block)
{
    return readBlock(sqlConnectionSync3, ofType(olderTaskTable, type), block);
}

int OlderTestsStore::getTaskNear(int type, int block, int id, Direction direction)
{
    return neighbourIn(getTasks(type, block), id, direction);
}

std::optional<OlderTask> OlderTestsStore::getTask(int id)
{
    const Rows rows = view(sqlConnectionSync3, taskColumns, olderTaskTable, id);
    if (rows.empty())
        return std::nullopt;
    const Row& row = rows.front();
    return OlderTask{row.integer(0), row.integer(1), row.integer(2) == 1,
                     withLineBreaks(row.text(3))};
}

int OlderTestsStore::getTaskQstMin(int task)
{
    // `min` over no rows still yields one row, holding NULL, which reads as 0; a result without
    // rows ends in 0 too.
    return sqlConnectionSync3.read("SELECT min(id) FROM t_qst WHERE task = ?", {task})
        .first()
        .integer(0);
}

std::optional<SubQuestion> OlderTestsStore::getTaskQst(int task, int number)
{
    // Counts on the questions of a task having consecutive ids: if the first is 41, number 3 is id
    // 43. The query also asks for the task, since an id past its last question may belong to the
    // next task. The sum is made in 64 bits, so a large `number` cannot overflow.
    const qint64 id = qint64{getTaskQstMin(task)} + number - 1;
    const Rows rows =
        sqlConnectionSync3.read("SELECT qst, ans FROM t_qst WHERE task = ? AND id = ?", {task, id});
    if (rows.empty())
        return std::nullopt;
    return SubQuestion{unescapeSubQuestion(rows.front().text(0)),
                       withLineBreaks(rows.front().text(1))};
}
