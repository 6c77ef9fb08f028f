/*
 * Registers the study pages with the builder, pairing each page id with the function that builds
 * it and the features that function takes. Pages that need just the accreditation or just the
 * older tests stand in two tables that are walked in a loop, and the rest are defined one by one.
 * It also ties the opening of an older test to its window.
 */
#include "app/StudyPages.h"

#include "app/Features.h"
#include "pages/AccreditationPages.h"
#include "pages/OlderTestsPages.h"
#include "pages/PageBuilder.h"
#include "pages/TestRunScreen.h"
#include "pages/TestWindow.h"
#include "pages/WayPages.h"
#include "pages/WayQuestionPage.h"

namespace {

using enum PageId;

// The builders in a table share one signature. A page whose builder takes further features, as the
// menu page does, needs its own call instead.
constexpr std::pair<PageId, void (*)(Page&, Accreditation&)> accreditationPages[] = {
    {AcrTasksAllPage, buildAcrTasksAllPage},
    {AcrTasksThmPage, buildAcrTasksThmPage},
    {AcrTasksThmLimPage, buildAcrTasksThmLimPage},
    {AcrTasksIDPage, buildAcrTasksIDPage},
    {AcrTestsExamPage, buildAcrTestsExamPage},
    {AcrTestsExamThmPage, buildAcrTestsExamThmPage},
    {AcrTestsTrainExamPage, buildAcrTestsTrainExamPage},
    {AcrTestsTrainPage, buildAcrTestsTrainPage},
    {AcrTestsTrainThmPage, buildAcrTestsTrainThmPage},
    {AcrTestsAllPage, buildAcrTestsAllPage},
    {AcrTestsAllThmPage, buildAcrTestsAllThmPage},
    {AcrTestsAllThmLimPage, buildAcrTestsAllThmLimPage},
    {AcrTestsIDPage, buildAcrTestsIDPage},
};

constexpr std::pair<PageId, void (*)(Page&, OlderTests&)> olderTestsPages[] = {
    {TestsCatsPage, buildTestsCatsPage},   {TestsTypesPage, buildTestsTypesPage},
    {TestsTypePage, buildTestsTypePage},   {ExamPage, buildExamPage},
    {TasksTypesPage, buildTasksTypesPage}, {TasksTypePage, buildTasksTypePage},
    {OpenTaskPage, buildOpenTaskPage},
};

} // namespace

void defineStudyPages(PageBuilder& builder, Features& app)
{
    builder.define(WayPage, buildWayPage, app.way);
    builder.define(TaskPage, buildTaskPage, app.way);
    builder.define(TaskQstPage, buildTaskQstPage, app.way, app.question, app.reports);

    builder.define(AcrMenuPage, buildAcrMenuPage, app.accreditation, app.search, app.tournaments,
                   app.players);
    for (const auto& [id, build] : accreditationPages)
        builder.define(id, build, app.accreditation);
    builder.define(ShowErrorsPage, buildShowErrorsPage, app.testRun);

    for (const auto& [id, build] : olderTestsPages)
        builder.define(id, build, app.olderTests);
    // This opens a window on a signal and so has no page id. The handler keeps a reference to the
    // features, which must live as long as the connection can fire.
    app.olderTests.testOpened.connect(
        [&app](const OlderTest& test) { showTestWindow(app.shell.windows, app.olderTests, test); });
}
