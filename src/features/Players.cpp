/*
 * Asks the server for players by name, for their cards and for those online, and remembers which
 * kind of duel the search was opened for.
 */
#include "features/Players.h"

namespace {

constexpr auto devModeOnPhrase = "qarlinx go";
constexpr auto devModeOffPhrase = "qarlinx end";

} // namespace

Players::Players(const FeatureContext& context) : Feature(context)
{
    pageSwitch.building.connect([this](PageId page) {
        // Building any other page puts the kind back to Quiz, so a choice of Accreditation does
        // not affect later invitations.
        if (page != PageId::SearchPlayerPage)
            searchPlayerType = Quiz;
    });
}

void Players::showUserInfo(const QString& login)
{
    link.sendCommand(command::getUser(session, login));
}

void Players::goSearchPlayer(SearchType type)
{
    searchPlayerType = type;
    pageSwitch.hideContent(PageId::SearchPlayerPage);
}

void Players::searchUserStart(const QString& text)
{
    if (text.isEmpty())
        return;
    link.sendCommand(command::searchUser(session, text));
    const bool isOn = shell.settings.devMode;
    // Only the phrase that would change the present mode has an effect, and it must match exactly.
    if (text == (isOn ? devModeOffPhrase : devModeOnPhrase))
        shell.devLogs.setDevMode(!isOn);
}

void Players::goPlOnlListPage(int page, int pageCount)
{
    request(PageId::PlOnlListPage, command::getPlOnl(session, page, pageCount));
}
