/*
 * Builds the pages for choosing and taking the older tests and tasks. The path leads from a
 * speciality to a block of items, then to a grid of numbered buttons and to one test, exam or
 * task. OlderTests carries the choice from page to page: testsType is the speciality, testsCat the
 * block and testNum the number shown to the user. Pages that depend on a speciality check it
 * before they query the bank. What the settings remember as opened last is marked in colour.
 */
#include "pages/OlderTestsPages.h"

#include "features/OlderTests.h"
#include "pages/StudyViews.h"
#include "pages/TestRunScreen.h"

namespace {

constexpr int specialities = 12;
/// The first ones are years of study, and only they have tasks.
constexpr int studentSpecialities = 3;
constexpr int examLengths[] = {30, 50, 100};
constexpr int questionsOfTask = 5;
constexpr Rgb LAST_OPENED_COLOR = 0xFF9900;

Markup specialityName(const Page& page, int speciality)
{
    return page.ln("Cat" + QString::number(speciality));
}

Markup blockName(const Page& page, int block)
{
    // Blocks count from 0 in the code and from 1 on the screen.
    return page.ln("Cat") + " " + (block + 1);
}

void markIf(bool wasOpenedLast, Button& button)
{
    if (wasOpenedLast)
        button.setPlainBackground(LAST_OPENED_COLOR);
}

/// A web page may open any page, also before a speciality was chosen.
bool checkSpeciality(Page& page, const OlderTests& older)
{
    // 0 stands for no choice, as specialities start at 1. The caller must stop when this returns
    // false, since the page already has its message.
    if (older.testsType == 0)
        addNothingChosen(page, "speciality");
    return older.testsType != 0;
}

Column indented(const Column& section)
{
    // Works on a copy, so the section's own column stays as it is. Left grows and width shrinks by
    // the same PADDING, which keeps the right edge in place: left 0 and width 600 become 20 and
    // 580 for a PADDING of 20.
    Column column = section;
    column.left += section.PADDING;
    column.width -= section.PADDING;
    return column;
}

void addSpeciality(Page& page, OlderTests& older, int speciality)
{
    const bool isLast = speciality == page.shell.settings.lastType;
    // The speciality's number is also its section's number, which ties the toggle to the section
    // below. Both the toggle and the tests button get the mark, so it can be seen while the
    // section is closed and after it is opened.
    markIf(isLast, page.toggle(specialityName(page, speciality), speciality));
    page.section(speciality, false, [&](const Column& section) {
        Column choices = indented(section);
        const ButtonLook look{.font = Font::Normal};
        markIf(isLast, choices.button(
                           "Tests", [=, &older] { older.goTestsTypes(speciality); }, look));
        if (speciality <= studentSpecialities)
            choices.button(
                "Tasks", [=, &older] { older.goTasksTypes(speciality); }, look);
    });
}

void addExamChoice(Page& page, OlderTests& older)
{
    // Section 0 is free on this page, where the exam lengths are the sole collapsible part.
    page.toggle("Exam", 0);
    page.section(0, false, [&](const Column& section) {
        Column choices = indented(section);
        for (const int questions : examLengths)
            choices.button(Markup(questions) + " " + page.ln("Questions"),
                           [=, &older] { older.goExam(questions); }, {.font = Font::Normal});
    });
}

void addBlocks(Page& page, int items, const std::function<void(int block)>& choose,
               std::optional<int> marked = {})
{
    if (items == 0)
        page.empty();
    for (int block = 0; block < blocksFor(items, OlderTestsStore::blockSize); ++block)
        markIf(block == marked,
               page.button(blockName(page, block), std::bind_front(choose, block)));
}

/// Two columns of numbered buttons.
void addGrid(Page& page, const char* word, const std::vector<BlockEntry>& entries,
             const std::function<void(OlderTests::Item)>& open, std::optional<int> markedId = {})
{
    constexpr qreal viewedAlpha = 0.6;
    const qreal width = std::floor((page.width - page.PADDING) / 2);
    // Each copy has its own y, so the two columns grow apart from each other and from the page.
    // The page's y does not follow, so nothing can be added through the page below the grid.
    Column columns[] = {page, page};
    columns[1].left = page.width - width;
    if (entries.empty())
        page.empty();
    int position = 0;
    for (const BlockEntry& entry : entries) {
        // The index uses the old position and the increment comes after it, so the first entry
        // goes left and is already number 1 in the lines below. Three entries give 1 and 3 on the
        // left, 2 on the right.
        Column& column = columns[position++ % 2];
        const OlderTests::Item item{entry.id, position};
        Button& button = column.button(page.ln(word) + " " + position, std::bind_front(open, item),
                                       {.width = width});
        if (entry.viewed)
            button.setMaxAlpha(viewedAlpha);
        markIf(entry.id == markedId, button);
    }
}

void addTask(Page& page, OlderTests& older, const OlderTask& task)
{
    addStatement(page, true, [&](Column& section) {
        addSheet(section, [&] {
            addParts(section, QstPartList::parse(task.text),
                     {.pictureFolder = "/task_qst/", .align = Align::Justify});
        });
    });
    // A task may have fewer questions than this. Numbers the bank does not know are skipped, and
    // the others keep their own number.
    for (int number = 1; number <= questionsOfTask; ++number)
        if (const auto question = older.bank.getTaskQst(task.id, number))
            addSubQuestion(page, number, *question);
    // The task's id and number are captured by value, so back and next start from the task on this
    // page even if `older` has moved on.
    const OlderTests::Item shown{task.id, older.testNum};
    addBackAndNext(
        page, [=, &older] { older.goTaskBack(shown); }, [=, &older] { older.goTaskNext(shown); });
}

} // namespace

void buildTestsCatsPage(Page& page, OlderTests& older)
{
    page.setTitle("Tests");
    page.heading("TestType1", Align::Center);
    for (int speciality = 1; speciality <= specialities; ++speciality) {
        addSpeciality(page, older, speciality);
        // The second heading comes right after speciality 3, the last of the student ones.
        if (speciality == studentSpecialities)
            page.heading("TestType2", Align::Center);
    }
}

void buildTestsTypesPage(Page& page, OlderTests& older)
{
    // This title stands when no speciality was chosen. Otherwise the speciality's name replaces it
    // below.
    page.setTitle("Tests");
    if (!checkSpeciality(page, older))
        return;
    const SettingsStore& settings = page.shell.settings;
    page.setTitle(specialityName(page, older.testsType));
    addExamChoice(page, older);
    addBlocks(
        page, older.bank.getTestsCn(older.testsType),
        [&older](int block) { older.goTestsType(block); },
        settings.lastType == older.testsType ? std::optional(settings.lastCat) : std::nullopt);
}

void buildTestsTypePage(Page& page, OlderTests& older)
{
    page.setTitle(blockName(page, older.testsCat));
    if (!checkSpeciality(page, older))
        return;
    // The mark goes by the test's id, not by its number in the grid.
    addGrid(
        page, "Test", older.bank.getTests(older.testsType, older.testsCat),
        [&older](OlderTests::Item test) { older.openTest(test); }, page.shell.settings.lastTest);
}

void buildExamPage(Page& page, OlderTests& older)
{
    page.setTitle("Exam");
    if (!checkSpeciality(page, older))
        return;
    TestRun& run = older.run;
    // The run screen gets its behaviour through these callbacks. A pick is passed on as the
    // answer, while running out of time answers without one. Going back leads to the blocks of the
    // same speciality.
    addTestRun(page, run,
               {.passPercent = 75,
                .draw = [&older] { return older.drawForExam(); },
                .answer = [&run](const QString& pick) { run.answerTestQst(pick); },
                .timeOut = [&run] { run.answerTestQst(); },
                .next = [&older] { older.goExamNext(); },
                .back = [&older] { older.goTestsTypes(older.testsType); }});
}

void buildTasksTypesPage(Page& page, OlderTests& older)
{
    page.setTitle("Tasks");
    if (!checkSpeciality(page, older))
        return;
    page.setTitle(specialityName(page, older.testsType));
    // No block is passed as marked, so task blocks, unlike test blocks, show no last choice.
    addBlocks(page, older.bank.getTasksCn(older.testsType),
              [&older](int block) { older.goTasksType(block); });
}

void buildTasksTypePage(Page& page, OlderTests& older)
{
    page.setTitle(blockName(page, older.testsCat));
    if (!checkSpeciality(page, older))
        return;
    addGrid(page, "Task", older.bank.getTasks(older.testsType, older.testsCat),
            [&older](OlderTests::Item task) { older.openTask(task); });
}

void buildOpenTaskPage(Page& page, OlderTests& older)
{
    page.setTitle(page.ln("Task") + " " + older.testNum);
    // The id may have no task in the bank, for instance when none was opened, and then the page
    // says it is empty.
    if (const auto task = older.bank.getTask(older.curTaskID))
        addTask(page, older, *task);
    else
        page.empty();
}
