/*
 * Holds the end page back for two seconds after a game is over and reserves the page switch
 * meanwhile, so that requests made in between are dropped. Signing out cancels both the timer and
 * the reservation.
 */
#include "features/GameEnd.h"

#include "features/Duel.h"
#include "protocol/records/DuelRecords.h"

namespace {

constexpr int fourPlayerGameKind = 6;
constexpr int onlineTournamentKind = 9;

} // namespace

GameEnd::GameEnd(const FeatureContext& context, const Duel& duel)
    : Feature(context), duel(duel),
      endGameTmr(shell.clock, 2s, Timer::Once, [this] { showEndPage(); })
{
    session.signedOut.connect([this] {
        endGameTmr.stop();
        pageSwitch.release();
    });
    // The build of one end page lets go of the reservation; a game that has ended since keeps it
    // for its own.
    pageSwitch.building.connect([this](PageId page) {
        // The timer runs during this build only if another game has ended since the page was
        // opened, and that game still needs the reservation.
        if (page == PageId::EndPage && endGameTmr.isRunning())
            pageSwitch.reserve(PageId::EndPage);
    });
}

void GameEnd::onGameOver(const QString& record)
{
    if (!session.logined)
        return;
    // Checked before anything is stored, so a refused result leaves an end page that is already
    // pending as it was.
    if (!mayInterrupt(EndGameRecord::parse(record)))
        return shell.notices.showNotice("OneOfGamesEnded");
    // There is room for one record: a second result accepted within the two seconds replaces the
    // first.
    endGameData = record;
    endGameTmr.start();
    pageSwitch.reserve(PageId::EndPage);
}

bool GameEnd::mayInterrupt(const EndGameRecord& record) const
{
    using enum PageId;
    const PageId page = pageSwitch.curPage;
    if (page == OTournQstPage)
        return record.kind == fourPlayerGameKind || record.kind == onlineTournamentKind;
    if (isOneOf(page, {ThemesPage, GameQstPage}))
        return !record.isOfOtherGame(duel.curGame);
    return !isOneOf(page, {TaskQstPage, TestsTypesPage, TestsTypePage, ExamPage, TasksTypesPage,
                           TasksTypePage, OpenTaskPage, ShowErrorsPage});
}
