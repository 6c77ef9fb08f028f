#pragma once

#include "features/TestRun.h"
#include "shell/PageId.h"
#include "store/OlderTestsStore.h"

/// The older tests and clinical tasks on the device, by speciality and in blocks.
class OlderTests {
public:
    /// A test or task, and where it stands in its block, counted from 1.
    struct Item {
        int id = 0;
        int position = 0;
    };

    OlderTests(Shell& shell, OlderTestsStore& bank, TestRun& run);
    Q_DISABLE_COPY_MOVE(OlderTests)

    void goTestsTypes(int speciality) { openSpeciality(PageId::TestsTypesPage, speciality); }
    void goTasksTypes(int speciality) { openSpeciality(PageId::TasksTypesPage, speciality); }
    void goTestsType(int block) { openBlock(PageId::TestsTypePage, block); }
    void goTasksType(int block) { openBlock(PageId::TasksTypePage, block); }

    void goExam(int questions);
    void goExamNext();
    std::optional<RunQuestion> drawForExam();

    void openTest(Item test);
    void goTestBack(Item from) { stepTest(from, Direction::back, "ItsFirstTest"); }
    void goTestNext(Item from) { stepTest(from, Direction::next, "ItsLastTest"); }
    void openTask(Item task);
    void goTaskBack(Item from) { stepTask(from, Direction::back, "ItsFirstTask"); }
    void goTaskNext(Item from) { stepTask(from, Direction::next, "ItsLastTask"); }

    OlderTestsStore& bank;
    TestRun& run;
    int testsType = 0; ///< The speciality, from 1; 0 until one is chosen.
    int testsCat = 0;  ///< The block, from 0.
    int curTaskID = 0;
    int testNum = 0; ///< The position of the test or task shown.

    /// This test is to be shown in its window.
    Signal<const OlderTest&> testOpened;

private:
    void openSpeciality(PageId page, int speciality);
    void openBlock(PageId page, int block);
    void stepTest(Item from, Direction direction, const char* endNotice);
    void stepTask(Item from, Direction direction, const char* endNotice);
    void rememberLast(int testId);

    Shell& shell;
};
