#include "store/AccreditationStore.h"

#include "platform/Random.h"
#include "store/BankText.h"

#include <QFileInfo>

namespace {

constexpr int answersInExam = 4;
constexpr QLatin1StringView questionColumns("id, qst, ans, correct");

QString testTable(int theme)
{
    return "acr_qst_" + QString::number(theme);
}

QString taskTable(int theme)
{
    return "acr_task_" + QString::number(theme);
}

std::vector<Theme> themesOf(BankFile& file)
{
    const Rows rows = file.require("SELECT id, name FROM thms");
    return rows.map([](const Row& row) { return Theme{row.integer(0), row.text(1)}; });
}

ListEntry entryFrom(const Row& row)
{
    return {row.integer(0), withoutTabs(row.text(1))};
}

std::optional<SituationalTask> taskFrom(const Row& row)
{
    const auto questions = textsOfJson(row.text(2));
    const auto answers = textsOfJson(row.text(3));
    if (!questions || !answers || answers->size() < questions->size())
        return std::nullopt;
    SituationalTask task{.id = row.integer(0), .statement = unescape(row.text(1))};
    task.pictureNames = takePictureNames(task.statement);
    for (qsizetype index = 0; index < questions->size(); ++index)
        task.questions.push_back(
            {unescapeSubQuestion(questions->at(index)), unescape(answers->at(index))});
    return task;
}

QString brokenRow(const QString& table, int id)
{
    return QString("row %1 of %2 has broken JSON or too few answers").arg(id).arg(table);
}

} // namespace

void AccreditationStore::open(const QString& languageFolder, const QString& userCopy)
{
    sqlConnectionSyncAcrTs.open(languageFolder + "/acr_tests.db", Database::Mode::readOnly);
    sqlConnectionSyncAcrTa.open(languageFolder + "/acr_tasks.db", Database::Mode::readOnly);
    sqlConnectionSyncAcrU.open(userCopy, Database::Mode::update);
    pictureFolder = languageFolder + "/acr_tasks_img";
}

void AccreditationStore::close()
{
    sqlConnectionSyncAcrTs.close();
    sqlConnectionSyncAcrTa.close();
    sqlConnectionSyncAcrU.close();
    pictureFolder.clear();
}

std::vector<Theme> AccreditationStore::AcrTeGetThms()
{
    return themesOf(sqlConnectionSyncAcrTs);
}

int AccreditationStore::AcrTeGetQstsCn(int theme)
{
    return sqlConnectionSyncAcrTs.count(testTable(theme));
}

std::vector<ListEntry> AccreditationStore::AcrTeGetQstsLim(int theme, int offset, int count)
{
    return sqlConnectionSyncAcrTs
        .require("SELECT id, qst FROM " + testTable(theme) + " LIMIT ? OFFSET ?", {count, offset})
        .map(entryFrom);
}

std::optional<TestQuestion> AccreditationStore::AcrTeGetQst(int theme, int id)
{
    const Rows rows = sqlConnectionSyncAcrTs.require(
        "SELECT " + questionColumns + " FROM " + testTable(theme) + " WHERE id = ? LIMIT 1", {id});
    return questionFrom(rows, theme, 1);
}

std::optional<int> AccreditationStore::AcrTeGerRandomThm()
{
    const Rows drawn = sqlConnectionSyncAcrTs.draw("id, name", "thms", random);
    return drawn.empty() ? std::nullopt : std::optional(drawn.first().integer(0));
}

std::optional<TestQuestion> AccreditationStore::AcrTeGetRandomQst(int theme)
{
    const auto chosen = resolve(theme);
    if (!chosen)
        return std::nullopt;
    return questionFrom(sqlConnectionSyncAcrTs.draw(questionColumns, testTable(*chosen), random),
                        *chosen, answersInExam);
}

std::optional<TestQuestion> AccreditationStore::AcrTeGetRandomQstLim(int theme, int block, int size)
{
    const auto chosen = resolve(theme);
    if (!chosen)
        return std::nullopt;
    Rows rows = sqlConnectionSyncAcrTs.require("SELECT " + questionColumns + " FROM "
                                                   + testTable(*chosen) + " LIMIT ? OFFSET ?",
                                               {size, qint64{block} * size});
    random.shuffle(rows);
    return questionFrom(rows, *chosen, answersInExam);
}

std::vector<Theme> AccreditationStore::AcrTaGetThms()
{
    return themesOf(sqlConnectionSyncAcrTa);
}

int AccreditationStore::AcrTaGetQstsCn(int theme)
{
    return sqlConnectionSyncAcrTa.count(taskTable(theme));
}

std::vector<ListEntry> AccreditationStore::AcrTaGetQstsLim(int theme, int offset, int count)
{
    return sqlConnectionSyncAcrTa
        .require("SELECT id, stm FROM " + taskTable(theme) + " LIMIT ? OFFSET ?", {count, offset})
        .map(entryFrom);
}

std::optional<SituationalTask> AccreditationStore::AcrTaGetQst(int theme, int id)
{
    const Rows rows = sqlConnectionSyncAcrTa.require(
        "SELECT id, stm, qsts, ans FROM " + taskTable(theme) + " WHERE id = ? LIMIT 1", {id});
    if (rows.empty())
        return std::nullopt;
    auto task = taskFrom(rows.first());
    if (!task)
        sqlConnectionSyncAcrTa.report(brokenRow(taskTable(theme), id));
    return task;
}

std::optional<QString> AccreditationStore::taskPicturePath(const QString& name) const
{
    const QString folder = QFileInfo(pictureFolder).canonicalFilePath();
    const QFileInfo picture(folder + u'/' + name);
    const QString path = picture.canonicalFilePath();
    if (folder.isEmpty() || !path.startsWith(folder + u'/') || !picture.isFile())
        return std::nullopt;
    return path;
}

void AccreditationStore::AcrUAddChoosed(int theme, int id)
{
    sqlConnectionSyncAcrU.run("INSERT INTO choosed (id, thm) VALUES (?, ?)", {id, theme});
}

void AccreditationStore::AcrURemChoosed(int theme, int id)
{
    sqlConnectionSyncAcrU.run("DELETE FROM choosed WHERE id = ? AND thm = ?", {id, theme});
}

void AccreditationStore::AcrUAddError(int theme, int id)
{
    sqlConnectionSyncAcrU.run("INSERT INTO errors (id, thm) VALUES (?, ?)", {id, theme});
}

void AccreditationStore::AcrURemError(int theme, int id)
{
    sqlConnectionSyncAcrU.run("DELETE FROM errors WHERE id = ? AND thm = ?", {id, theme});
}

std::optional<int> AccreditationStore::resolve(int theme)
{
    return theme == anyTheme ? AcrTeGerRandomThm() : theme;
}

std::optional<TestQuestion> AccreditationStore::questionFrom(const Rows& rows, int theme,
                                                             int answersNeeded) const
{
    if (rows.empty())
        return std::nullopt;
    const Row& row = rows.front();
    const auto answers = textsOfJson(row.text(2));
    if (!answers || answers->size() < answersNeeded) {
        sqlConnectionSyncAcrTs.report(brokenRow(testTable(theme), row.integer(0)));
        return std::nullopt;
    }
    return TestQuestion{row.integer(0), row.text(1), answers->mid(0, answersInExam),
                        row.integer(3)};
}
