/*
 * Leads through the tests and tasks on the device, from a speciality to a block to one item and
 * its neighbours. The choices stay in testsType and testsCat, which the steps read, so
 * openSpeciality and openBlock come before them. A task opens as a page, while a test is handed on
 * through testOpened.
 */
#include "features/OlderTests.h"

#include "shell/Shell.h"

namespace {

int positionAfter(int position, Direction direction)
{
    return direction == Direction::next ? position + 1 : position - 1;
}

} // namespace

OlderTests::OlderTests(Shell& shell, OlderTestsStore& bank, TestRun& run)
    : bank(bank), run(run), shell(shell)
{
}

void OlderTests::goExam(int questions)
{
    run.start(questions);
    goExamNext();
}

void OlderTests::goExamNext()
{
    shell.pageSwitch.hideContent(PageId::ExamPage);
}

std::optional<RunQuestion> OlderTests::drawForExam()
{
    // Draws by speciality alone, whatever block was opened last.
    const auto test = bank.getRandomTest(testsType);
    if (!test)
        return std::nullopt;
    return RunQuestion{test->text, test->rightAnswers, test->wrongAnswers};
}

void OlderTests::openTest(Item test)
{
    // Nothing is changed until the test is found, so a missing one leaves the position and the
    // saved place as they were.
    const auto found = bank.getTest(test.id);
    if (!found)
        return shell.notices.showNotice("Empty");
    testNum = test.position;
    rememberLast(test.id);
    testOpened(*found);
}

void OlderTests::openTask(Item task)
{
    curTaskID = task.id;
    testNum = task.position;
    shell.pageSwitch.hideContent(PageId::OpenTaskPage);
}

void OlderTests::openSpeciality(PageId page, int speciality)
{
    testsType = speciality;
    // Otherwise the counts of an earlier run would carry over into the new speciality.
    run.resetCounters();
    shell.pageSwitch.hideContent(page);
}

void OlderTests::openBlock(PageId page, int block)
{
    testsCat = block;
    shell.pageSwitch.hideContent(page);
}

void OlderTests::stepTest(Item from, Direction direction, const char* endNotice)
{
    // The neighbour is looked up by id, while the position is only counted along: from position 4,
    // next gives 5 and back gives 3.
    const int id = bank.getTestNear(testsType, testsCat, from.id, direction);
    if (id == OlderTestsStore::noNeighbour)
        return shell.notices.showNotice(endNotice);
    openTest({id, positionAfter(from.position, direction)});
}

void OlderTests::stepTask(Item from, Direction direction, const char* endNotice)
{
    const int id = bank.getTaskNear(testsType, testsCat, from.id, direction);
    if (id == OlderTestsStore::noNeighbour)
        return shell.notices.showNotice(endNotice);
    openTask({id, positionAfter(from.position, direction)});
}

void OlderTests::rememberLast(int testId)
{
    SettingsStore& settings = shell.settings;
    settings.lastType = testsType;
    settings.lastCat = testsCat;
    settings.lastTest = testId;
    settings.updateUserData();
}
