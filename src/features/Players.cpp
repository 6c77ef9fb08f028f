#include "features/Players.h"

void Players::showUserInfo(const QString& login)
{
    link.sendCommand(command::getUser(session, login));
}

void Players::goSearchPlayer(SearchType type)
{
    searchPlayerType = type;
    pageSwitch.hideContent(PageId::SearchPlayerPage);
}

void Players::goPlOnlListPage(int page, int pageCount)
{
    request(PageId::PlOnlListPage, command::getPlOnl(session, page, pageCount));
}
