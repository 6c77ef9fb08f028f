#include "features/Chat.h"

void Chat::goMessages()
{
    pageSwitch.hideContent(PageId::MessagesPage);
}

void Chat::writeToUser(const QString& login)
{
    messUser = login;
    pageSwitch.openWith(PageId::WriteToUserPage, {});
}
