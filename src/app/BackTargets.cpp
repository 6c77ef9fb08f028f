/*
 * Finds the way back from a page in two tables keyed by page. `goBackFrom` tries `backActions`
 * first, whose entries call a feature, then `backPages`, which names a page to show as it is. A
 * page in neither table leads to MainPage. Some actions also read state that the features hold,
 * such as the current game or the type of tournaments listed, so the same page can lead to
 * different places.
 */
#include "app/BackTargets.h"

#include "app/Features.h"

namespace {

using enum PageId;

/// Back to a page that needs no data.
const std::map<PageId, PageId> backPages{
    {PassRecPage, LoginPage},
    {SendQstThmPage, SendQstPage},
    {TestsTypesPage, TestsCatsPage},
    {TestsTypePage, TestsTypesPage},
    {ExamPage, TestsTypesPage},
    {TasksTypesPage, TestsCatsPage},
    {TasksTypePage, TasksTypesPage},
    {OpenTaskPage, TasksTypePage},
    {ShowErrorsPage, AcrMenuPage},
    {PlOnlListPage, PlayPage},
    {AcrTasksAllPage, AcrMenuPage},
    {AcrTasksThmPage, AcrTasksAllPage},
    {AcrTasksThmLimPage, AcrTasksThmPage},
    {AcrTasksIDPage, AcrTasksThmLimPage},
    {AcrTestsExamPage, AcrMenuPage},
    {AcrTestsExamThmPage, AcrTestsExamPage},
    {AcrTestsTrainExamPage, AcrTestsTrainThmPage},
    {AcrTestsTrainPage, AcrMenuPage},
    {AcrTestsTrainThmPage, AcrTestsTrainPage},
    {AcrTestsAllPage, AcrMenuPage},
    {AcrTestsAllThmPage, AcrTestsAllPage},
    {AcrTestsAllThmLimPage, AcrTestsAllThmPage},
    {AcrTestsIDPage, AcrTestsAllThmLimPage},
};

void backToDuelOrMainPage(Features& app)
{
    // An empty `curGame` means that there is no duel to return to. Otherwise `openGame` without an
    // id goes back into the current one.
    app.duel.curGame.isEmpty() ? app.account.goMainPage() : app.duel.openGame();
}

void backToDuelOrConversations(Features& app)
{
    app.duel.curGame.isEmpty() ? app.chat.goMessages() : app.duel.openGame();
}

void backFromPlayerSearch(Features& app)
{
    // One search page serves two uses, so the type set for the search picks the way back: Quiz
    // leads to PlayPage, any other value to AcrMenuPage.
    const bool isForQuiz = app.players.searchPlayerType == Players::Quiz;
    app.shell.pageSwitch.hideContent(isForQuiz ? PlayPage : AcrMenuPage);
}

void backFromTournaments(Features& app)
{
    const bool isQuiz = app.tournaments.tournsType == Tournaments::Quiz;
    app.shell.pageSwitch.hideContent(isQuiz ? PageId::MainPage : AcrMenuPage);
}

void backToQuestionList(Features& app)
{
    // No theme is passed, so this relies on the one that the feature still holds.
    app.questionBase.backToTheme();
}

/// Back through a feature, which asks the server or the player first.
const std::map<PageId, void (*)(Features&)> backActions{
    {AvaPage, [](Features& app) { app.account.goSettings(); }},
    {MessagesPage, backToDuelOrMainPage},
    {NewMessPage, backToDuelOrConversations},
    {WriteToUserPage, backToDuelOrConversations},
    {SearchPlayerPage, backFromPlayerSearch},
    {Rank5Page, [](Features& app) { app.ratings.goRank(Ratings::Universities); }},
    {ThemesPage, backToDuelOrMainPage},
    {GameQstPage, [](Features& app) { app.duel.goQstOut(); }},
    {OTournQstPage, [](Features& app) { app.onlineTournament.goOTournOut(); }},
    {TournsPage, backFromTournaments},
    {TournPage, [](Features& app) { app.tournaments.openList(app.tournaments.tournsType); }},
    {TaskPage, [](Features& app) { app.way.goWay(); }},
    {TaskQstPage, [](Features& app) { app.way.goTaskOut(); }},
    {BlackListPage, [](Features& app) { app.friends.goFriends(); }},
    {QstBaseThmPage, [](Features& app) { app.questionBase.goQstBase(); }},
    {QstBaseQstPage, backToQuestionList},
    {QstBaseAddPage, backToQuestionList},
    {EditUserQstPage, backToQuestionList},
};

} // namespace

void goBackFrom(PageId page, Features& app)
{
    // The lookup is guarded because `at` throws for a missing key. AcrTasksIDPage, found only in
    // `backPages`, leads to AcrTasksThmLimPage; StatPage, found in neither, leads to MainPage.
    if (backActions.contains(page))
        backActions.at(page)(app);
    else
        app.shell.pageSwitch.hideContent(backPages.contains(page) ? backPages.at(page)
                                                                  : PageId::MainPage);
}
