/*
 * Keeps the list in the store and leaves the messages to Chat. Adding goes through a confirmation,
 * which deletes the conversation before it stores the login; removing asks nothing.
 */
#include "features/BlackList.h"

#include "features/Chat.h"
#include "store/ChatStore.h"

BlackList::BlackList(const FeatureContext& context, ChatStore& store, Chat& chat)
    : Feature(context), store(store), chat(chat)
{
}

QStringList BlackList::names() const
{
    return store.getBlackList();
}

void BlackList::addToBlackListWin(const QString& login)
{
    shell.windows.confirm(shell.ln("Add") + " " + login + " " + shell.ln("BlackListWarning"), "Add",
                          [this, login] { addToBlackListBt(login); });
}

void BlackList::addToBlackListBt(const QString& login)
{
    chat.dellMessUserGo(login);
    store.addToBlackList(login);
    shell.notices.showNotice("UserAddedToBlackList");
    shell.windows.closeWin();
}

void BlackList::removeFromBlackListBt(const QString& login)
{
    store.removeFromBlackList(login);
    // The page is requested after the store has changed, so that it can be built from the
    // shortened list.
    goBlackList();
}
