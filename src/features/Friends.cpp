#include "features/Friends.h"

void Friends::goInvites()
{
    request(PageId::InvitesPage, command::getInvites(session));
}

void Friends::goFriends()
{
    if (!checkOnline() || !session.logined)
        return;
    shell.sideMenu.hideMenu();
    request(PageId::FriendsPage, command::getFriends(session));
}
