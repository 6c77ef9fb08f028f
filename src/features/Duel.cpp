/*
 * Follows one duel by its id and sends the player's moves in it to the server. Opening a game
 * stores the id, which the later commands and the status poll carry, and building a page outside
 * the duel and the chat clears it. Taps are held back while a page is on its way, so that a move
 * is not sent twice.
 */
#include "features/Duel.h"

#include "features/Question.h"

namespace {

constexpr int quizDuel = 1;
constexpr int accreditationDuel = 2;

} // namespace

Duel::Duel(const FeatureContext& context, Question& question) : Feature(context), question(question)
{
    // A cancelled move builds no page, so the flag is released here too; otherwise startPlay would
    // stay blocked.
    pageSwitch.cancelled.connect([this] { answered = false; });
    pageSwitch.building.connect([this](PageId page) { onPageBuild(page); });
}

void Duel::onPageBuild(PageId page)
{
    using enum PageId;
    answered = false;
    // The chat pages keep the duel, so that their back key can return to it.
    if (!isOneOf(page,
                 {MessagesPage, NewMessPage, WriteToUserPage, GamePage, ThemesPage, GameQstPage}))
        curGame.clear();
}

void Duel::openGame(const QString& gameId)
{
    follow(gameId);
    request(PageId::GamePage, command::getGame(session, curGame));
}

void Duel::follow(const QString& gameId)
{
    // An empty id means the current game, which lets openGame reload it.
    if (!gameId.isEmpty())
        curGame = gameId;
}

void Duel::startPlay()
{
    // The game is checked first, so a tap without one does not set the flag. Once set, further
    // taps do nothing until a page is built or the move is cancelled.
    if (hasGame() && !std::exchange(answered, true))
        request(PageId::GameQstPage, command::startPlay(session, curGame));
}

void Duel::chooseTheme(int position)
{
    if (hasGame() && pageSwitch.isAtRest())
        request(PageId::GameQstPage, command::chooseThm(session, curGame, position));
}

void Duel::refreshThemes()
{
    if (pageSwitch.isAtRest())
        request(PageId::ThemesPage, command::changeThm(session, curGame));
}

void Duel::answerQst(int answer)
{
    // takeAnswer is asked only when there is a game, and a refusal there keeps the answer from
    // being sent.
    if (hasGame() && question.takeAnswer())
        link.sendCommand(command::ansQst(session, curGame, answer));
}

void Duel::dellWrongAns()
{
    // The button hides at once, so a second tap cannot reach it.
    link.sendCommand(command::delWrongQst(session, curGame));
    // Either node may be absent from the page, so each is looked up and checked separately.
    for (const char* name : {"del_wr_ans", "del_wr_ans_cn"})
        if (Node* offer = shell.content.child(name))
            offer->hide();
}

void Duel::goQstOut()
{
    shell.windows.confirm("QstExitWarning", "Exit", [this] {
        openGame();
        sendWrongAns();
    });
}

void Duel::inviteUser(const QString& login)
{
    link.sendCommand(command::invite(session, login, quizDuel));
}

void Duel::inviteUserAcr(const QString& login)
{
    link.sendCommand(command::invite(session, login, accreditationDuel));
}
