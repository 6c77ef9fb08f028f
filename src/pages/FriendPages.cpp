/*
 * Builds the three pages that list logins: invites, friends and the blacklist. They share one row
 * builder and differ in where the logins come from and in the two actions given for a row. The
 * rows live in a node named "invData", where a row is two neighbouring children, the cross and
 * then the name. Taking a row away runs its action, drops both buttons and lays out the rest again
 * without reloading the page.
 */
#include "pages/FriendPages.h"

#include "elements/SpriteContainer.h"
#include "features/BlackList.h"
#include "features/Friends.h"
#include "features/Players.h"
#include "pages/Page.h"
#include "protocol/records/SocialRecords.h"

namespace {

struct RowActions {
    std::function<void(const QString& login)> open;
    std::function<void(const QString& login)> remove;
};

/// Closes up the rows that are left, and brings the page's buttons below them.
void formInv(Shell& shell)
{
    // "invData" must already exist here, because the result of the lookup is used without a check.
    Column list(shell.ui, *shell.content.child("invData"));
    const std::vector<Node*> buttons = list.node.nodes();
    // Children come in pairs, so the step is two, and both buttons of a pair get the same y before
    // the list moves on below the first.
    for (size_t index = 0; index + 1 < buttons.size(); index += 2) {
        buttons[index]->setY(list.y);
        buttons[index + 1]->setY(list.y);
        list.continueBelow(buttons[index]->bottom());
    }
    if (buttons.empty()) {
        list.space();
        list.empty();
    }
    for (const char* name : {"bot_bt", "bot_bt2"}) {
        if (Node* button = shell.content.child(name)) {
            // list.y counts from the top of "invData", while these buttons lie directly on the
            // content, so the list's own y is added.
            button->setY(list.node.y() + list.y);
            list.continueBelow(list.y + button->height());
        }
    }
}

void addRow(Surface& list, Shell& shell, const QString& number, const QString& login,
            const RowActions& actions)
{
    // The cross is made before the name because its x becomes the name's width. This order also
    // gives the child pairs that formInv relies on.
    Button& cross = list.addButton(QString("x"), {}, {.name = "invcl_" + number, .letters = 2});
    cross.setX(list.layout.contMaxW - cross.width());
    Button& name = list.addButton(login, [open = actions.open, login] { open(login); },
                                  {.name = "invinp_" + number, .width = cross.x()});
    // The handler is set only now because it needs the name button too. It copies the action and
    // the login, since the RowActions passed in is a temporary that is gone by the time of a
    // click.
    cross.onClick([&shell, &cross, &name, remove = actions.remove, login] {
        remove(login);
        name.removeElem();
        cross.removeElem();
        formInv(shell);
        shell.scroller.initScroll();
    });
}

/// One row for each login: a button with it, and one that takes the row away.
void addLoginRows(Page& page, const QStringList& logins, const RowActions& actions)
{
    Surface list(page.ui, page.node.add<SpriteContainer>());
    list.node.setName("invData");
    list.node.setY(page.PADDING);
    for (qsizetype index = 0; index < logins.size(); ++index)
        addRow(list, page.shell, QString::number(index), logins[index], actions);
    formInv(page.shell);
}

} // namespace

void buildInvitesPage(Page& page, Friends& friends)
{
    page.setTitle("Invites");
    addLoginRows(page, InviteList::parse(page.data).logins,
                 {.open = std::bind_front(&Friends::acceptInvite, &friends),
                  .remove = std::bind_front(&Friends::deleteInvite, &friends)});
}

void buildFriendsPage(Page& page, Friends& friends, Players& players, BlackList& blackList)
{
    page.setTitle("Friends");
    // Both bottom buttons must exist before addLoginRows, whose call to formInv finds them by name
    // and moves them below the rows.
    page.button("BlackList", [&] { blackList.goBlackList(); },
                {.name = "bot_bt", .font = Font::Normal});
    page.button("SearchUser", [&] { players.goSearchPlayer(Players::Quiz); },
                {.name = "bot_bt2", .font = Font::Normal});
    addLoginRows(page, FriendList::parse(page.data).logins,
                 {.open = std::bind_front(&Players::showUserInfo, &players),
                  .remove = std::bind_front(&Friends::deleteFriend, &friends)});
}

void buildBlackListPage(Page& page, BlackList& blackList, Players& players)
{
    page.setTitle("BlackList");
    addLoginRows(page, blackList.names(),
                 {.open = std::bind_front(&Players::showUserInfo, &players),
                  .remove = std::bind_front(&BlackList::removeFromBlackListBt, &blackList)});
}
