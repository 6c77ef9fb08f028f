#pragma once

#include "features/TestRun.h"
#include "shell/PageId.h"
#include "store/AccreditationStore.h"

/// Preparing for the accreditation with the packaged tests and tasks. It needs no server.
class Accreditation {
public:
    static constexpr int questionsInBlock = 100;
    static constexpr int tasksInBlock = 30;

    Accreditation(Shell& shell, AccreditationStore& bank, TestRun& run);
    Q_DISABLE_COPY_MOVE(Accreditation)

    void goTests() { open(PageId::AcrMenuPage); }

    // The exam and the training.
    void goAcrTestsExam() { open(PageId::AcrTestsExamPage); }
    /// The theme's id may be `AccreditationStore::anyTheme`.
    void goAcrTestsExamThm(const Theme& theme, int questions);
    void goAcrTestsExamThmNext() { open(PageId::AcrTestsExamThmPage); }
    void goAcrTestsTrain() { open(PageId::AcrTestsTrainPage); }
    void goAcrTestsTrainThm(const Theme& theme) { openTheme(PageId::AcrTestsTrainThmPage, theme); }
    void goAcrTestsTrainExam(const Theme& theme, int questions, int block);
    void goAcrTestsTrainExamNext() { open(PageId::AcrTestsTrainExamPage); }
    void answerTestQstAcr(const TestRun::Pick& pick = {}) { run.answerTestQst(pick); }
    void answerTestQstAcrTrain(const TestRun::Pick& pick = {}) { run.answerTestQst(pick); }
    /// These two need a chosen theme.
    std::optional<RunQuestion> drawForExam();
    std::optional<RunQuestion> drawForTraining();

    // Browsing.
    void goAcrTestsAll() { open(PageId::AcrTestsAllPage); }
    void goAcrTestsAllThm(const Theme& theme) { openTheme(PageId::AcrTestsAllThmPage, theme); }
    void goAcrTestsAllThmLim(int block) { openBlock(PageId::AcrTestsAllThmLimPage, block); }
    void goAcrTestsID(int id) { openItem(PageId::AcrTestsIDPage, id); }
    void goAcrTasksAll() { open(PageId::AcrTasksAllPage); }
    void goAcrTasksThm(const Theme& theme) { openTheme(PageId::AcrTasksThmPage, theme); }
    void goAcrTasksThmLim(int block) { openBlock(PageId::AcrTasksThmLimPage, block); }
    void goAcrTasksID(int id) { openItem(PageId::AcrTasksIDPage, id); }

    AccreditationStore& bank;
    TestRun& run;
    std::optional<Theme> acrThm;
    int acrPg = 0; ///< The block within the theme, from 0.
    int acrID = 0; ///< The question or task shown alone.

private:
    void open(PageId page);
    void openTheme(PageId page, const Theme& theme);
    void openBlock(PageId page, int block);
    void openItem(PageId page, int id);

    Shell& shell;
};
