/*
 * Turns taps on friends and invitations into commands to the server. Only the two lists open a
 * page, which then waits for its data.
 */
#include "features/Friends.h"

void Friends::goInvites()
{
    request(PageId::InvitesPage, command::getInvites(session));
}

void Friends::goFriends()
{
    // checkOnline comes first, so offline mode brings its notice whether or not a player is signed
    // in.
    if (!checkOnline() || !session.logined)
        return;
    shell.sideMenu.hideMenu();
    request(PageId::FriendsPage, command::getFriends(session));
}

void Friends::acceptInvite(const QString& login)
{
    link.sendCommand(command::acceptInvite(session, login));
}

void Friends::deleteInvite(const QString& login)
{
    link.sendCommand(command::delInvite(session, login));
}

void Friends::addFriend(const QString& login)
{
    link.sendCommand(command::addFriend(session, login));
}

void Friends::deleteFriend(const QString& login)
{
    link.sendCommand(command::dellFriend(session, login));
}
