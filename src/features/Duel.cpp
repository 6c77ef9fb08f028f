#include "features/Duel.h"

namespace {

constexpr int quizDuel = 1;
constexpr int accreditationDuel = 2;

} // namespace

Duel::Duel(const FeatureContext& context) : Feature(context)
{
    pageSwitch.building.connect([this](PageId page) { onPageBuild(page); });
}

void Duel::onPageBuild(PageId page)
{
    using enum PageId;
    // The chat pages keep the duel, so that their back key can return to it.
    if (!isOneOf(page,
                 {MessagesPage, NewMessPage, WriteToUserPage, GamePage, ThemesPage, GameQstPage}))
        curGame.clear();
}

void Duel::openGame(const QString& gameId)
{
    if (!gameId.isEmpty())
        curGame = gameId;
    request(PageId::GamePage, command::getGame(session, curGame));
}

void Duel::inviteUser(const QString& login)
{
    link.sendCommand(command::invite(session, login, quizDuel));
}

void Duel::inviteUserAcr(const QString& login)
{
    link.sendCommand(command::invite(session, login, accreditationDuel));
}
