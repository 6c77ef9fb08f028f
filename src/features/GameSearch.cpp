/*
 * Starts and stops the searches for opponents, with one method of each sort for every mode. These
 * methods only send commands. The set runningModes changes through setRunning and clearAll, which
 * then redraw the buttons, so a tap alone flips no button. Four of the starts are also held back
 * while playBtTime is above zero.
 */
#include "features/GameSearch.h"

#include "features/Tournaments.h"

namespace {

using enum SearchMode;

// Both pairOf and initPlayBt work from this table, so a mode without a row has no buttons. The
// name is a stem that buttonOf completes: "play_bt_r" gives "play_bt_r_1" to start and
// "play_bt_r_2" to stop.
constexpr GameSearch::ButtonPair buttonPairs[] = {
    {searchPlay, "play_bt_1", "RandomPlayer", &GameSearch::findGame, &GameSearch::findGameStop},
    {searchPlayTr2, "play_bt_3", "FastGame", &GameSearch::findGame3, &GameSearch::findGameStop3},
    {searchPlayR, "play_bt_r", "GameRank", &GameSearch::findGameR, &GameSearch::findGameStopR},
    {searchPlayL, "play_bt_l", "GameLeague", &GameSearch::findGameL, &GameSearch::findGameStopL},
    {searchPlayTr, "play_bt_2", "4players", &GameSearch::findGame2, &GameSearch::findGameStop2},
    {searchPlayTrOtn, "play_bt_otn", "OnlineTourn", &GameSearch::findGameOtn,
     &GameSearch::findGameStopOtn},
    {searchPlayAcr, "play_bt_acr", "FastGame", &GameSearch::findGameAcr,
     &GameSearch::findGameStopAcr},
    {searchPlayTr3, "play_bt_4", "Tourn", &GameSearch::findGame4, &GameSearch::findGameStop4},
};

constexpr int lockSeconds = 30;

} // namespace

GameSearch::GameSearch(const FeatureContext& context, const Tournaments& tournaments)
    : Feature(context), tournaments(tournaments)
{
    session.signedOut.connect([this] { clearAll(); });
}

const GameSearch::ButtonPair& GameSearch::pairOf(SearchMode mode)
{
    // The result of the search is used unchecked, so every mode passed in must have its row in the
    // table.
    return *std::ranges::find(buttonPairs, mode, &ButtonPair::mode);
}

void GameSearch::findGame()
{
    // Withdraws the search of findGame3 first, and findGame3 withdraws this one, so the two do not
    // run side by side.
    sendUnlessLocked({command::unplayFt(session), command::play(session)});
}

void GameSearch::findGame3()
{
    sendUnlessLocked({command::unplay(session), command::playFt(session)});
}

void GameSearch::findGameR()
{
    // Withdraws from this same kind of search before entering it; the searches of the other modes
    // are left alone.
    sendUnlessLocked({command::unplayRnk(session), command::playRnk(session)});
}

void GameSearch::findGameL()
{
    sendUnlessLocked({command::unplayLg(session), command::playLg(session)});
}

void GameSearch::findGame2()
{
    // The withdrawal is the one that findGameStop4 sends, so the search of findGame4 gives way to
    // this one.
    send({command::unplayFt3(session), command::playFt2(session)});
}

void GameSearch::findGameOtn()
{
    send({leaveOnlineTournament(), command::unplayFt2(session),
          command::playOtn(session, tournaments.otnID)});
}

void GameSearch::findGameAcr()
{
    send({leaveOnlineTournament(), command::unplayFt2(session), command::playAcr(session)});
}

void GameSearch::findGame4()
{
    send({command::unplayFt2(session), leaveOnlineTournament(), command::playFt3(session)});
}

void GameSearch::findGameStop()
{
    send({command::unplay(session)});
}

void GameSearch::findGameStop3()
{
    send({command::unplayFt(session)});
}

void GameSearch::findGameStopR()
{
    send({command::unplayRnk(session)});
}

void GameSearch::findGameStopL()
{
    send({command::unplayLg(session)});
}

void GameSearch::findGameStop2()
{
    send({command::unplayFt2(session), leaveOnlineTournament()});
}

void GameSearch::findGameStopOtn()
{
    send({leaveOnlineTournament(), command::unplayFt2(session)});
}

void GameSearch::findGameStopAcr()
{
    send({command::unplayAcr(session)});
}

void GameSearch::findGameStop4()
{
    send({command::unplayFt3(session)});
}

CommandFrame GameSearch::leaveOnlineTournament() const
{
    // Reads the id at the time of the call, so the command names the tournament that is current
    // then.
    return command::unplayOtn(session, tournaments.otnID);
}

void GameSearch::send(std::initializer_list<CommandFrame> commands)
{
    // The order of the list is kept: withdrawals must go out before the command that starts the
    // new search.
    for (const CommandFrame& command : commands)
        link.sendCommand(command);
}

void GameSearch::sendUnlessLocked(std::initializer_list<CommandFrame> commands)
{
    // The whole list is dropped, withdrawals included, so a tap during the lock does not end
    // another search either.
    if (playBtTime <= 0)
        send(commands);
}

void GameSearch::setRunning(const std::vector<SearchMode>& modes, bool running)
{
    for (const SearchMode mode : modes) {
        // Repeated reports do no harm: the set holds a mode once, and erasing an absent one
        // changes nothing.
        if (running)
            runningModes.insert(mode);
        else
            runningModes.erase(mode);
    }
    initPlayBt();
}

void GameSearch::clearAll()
{
    runningModes.clear();
    initPlayBt();
}

void GameSearch::initPlayBt()
{
    for (const ButtonPair& pair : buttonPairs) {
        // A page may hold some of the pairs or none. The stop button is used unchecked, so a page
        // with a "_1" button must have its "_2" as well.
        if (Button* start = buttonOf(pair, 1)) {
            start->setVisible(!runningModes.contains(pair.mode));
            buttonOf(pair, 2)->setVisible(runningModes.contains(pair.mode));
        }
    }
}

void GameSearch::lockQuickGames()
{
    // On other platforms playBtTime stays 0 and nothing is locked. A further call during the lock
    // begins the 30 seconds again.
    if (appOS() == 1 || appOS() == 3)
        playBtTime = lockSeconds;
}

void GameSearch::countDownLock()
{
    // Stopping at 0 keeps the counter from going negative and the button text from being set anew
    // every second.
    if (playBtTime == 0)
        return;
    --playBtTime;
    // After a lock of 30 the first call shows "29...", and the thirtieth brings back the usual
    // text. The rating and league games are locked too, but show no countdown.
    for (const ButtonPair& pair : {pairOf(searchPlay), pairOf(searchPlayTr2)})
        if (Button* start = buttonOf(pair, 1))
            start->setText(playBtTime > 0 ? Markup(playBtTime) + "..." : shell.ln(pair.startKey));
}

Button* GameSearch::buttonOf(const ButtonPair& pair, int number) const
{
    return shell.content.child<Button>(QString("%1_%2").arg(pair.name).arg(number));
}
