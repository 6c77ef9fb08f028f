/*
 * Shows one conversation and keeps it current while messages come, go out or fail. The node named
 * "input" is the anchor: new bubbles go right below it and push the earlier ones down, both while
 * the page is built and later through followChat. A bubble's name carries its sending state, so
 * the signal handlers find it by name and need no list of their own. An unsent message is faint
 * under a waiting name, turns solid under a resent name with its id, and goes back to waiting if
 * it is returned.
 */
#include "pages/ChatPage.h"

#include "features/Chat.h"
#include "features/Outbox.h"
#include "features/Profile.h"
#include "pages/Page.h"

namespace {

constexpr Rgb OWN_BUBBLE_COLOR = 0xF0D88D;
constexpr int longestMessage = 100;
constexpr auto waitingPrefix = "_not_sended_";
constexpr auto resentPrefix = "_resent_";

void addInputLine(Page& page, Chat& chat)
{
    // Made without an action at first: the input's width depends on where the button stands, and
    // the action needs the input.
    Button& button = page.addButton(QString(">"), {}, {.name = "send", .letters = 2});
    button.setPos(page.width - button.width(), page.y);
    Input& input = page.input(
        "input", {.placeholder = "EnterMess", .maxChars = longestMessage, .width = button.x()});
    const auto send = [&chat, &input] {
        chat.sendMessage(input.text());
        input.setText({});
    };
    // Qt reports the main key and the keypad key separately.
    const auto keyPressMess = [send](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            send();
    };
    button.onClick(send);
    input.tf.keyReleased.connect(keyPressMess);
}

/// Stands in place of the input, under its name.
void addBarrier(Page& page, const Caption& reason, Font font)
{
    const auto fill = [&](Column& card) { card.paragraph(reason, {.font = font, .alpha = 0.6}); };
    page.card(fill, WHITE).setName("input");
}

SpriteD& addBubble(Column& column, const ChatMessage& message, bool isOwn)
{
    // Both kinds of bubble are six paddings narrower than the column. The player's own are shifted
    // by the same amount, so they end at the right edge while the others start at the left.
    column.width -= 6 * column.PADDING;
    column.left = isOwn ? 6 * column.PADDING : 0;
    return column.card(
        [&](Column& bubble) {
            bubble.gap = 0;
            bubble.paragraph(message.text);
            bubble.label(message.time, {.font = Font::Small, .alpha = 0.5});
        },
        isOwn ? OWN_BUBBLE_COLOR : COLOR3);
}

void showAsWaiting(Node& bubble, qint64 storedDate)
{
    bubble.setAlpha(0.5);
    bubble.setName(waitingPrefix + QString::number(storedDate));
}

/// Puts the message right below the input, and moves the earlier ones down.
void addNewMess(Shell& shell, const ChatMessage& message, const QString& ownLogin)
{
    const Node* input = shell.content.child("input");
    if (!input)
        return;
    // Collected before the bubble exists, so that it is not moved along with them.
    const std::vector<Node*> earlier = shell.content.nodesAbove(*input);
    Column column(shell.ui, shell.content);
    column.continueBelow(input->bottom());
    SpriteD& bubble = addBubble(column, message, message.sender == ownLogin);
    // The shift is the room that the new bubble took: if it starts at 50 and the column goes on at
    // 90, the others move by 40.
    for (Node* node : earlier)
        node->moveBy(0, column.y - bubble.y());
    if (!message.isSent)
        showAsWaiting(bubble, message.storedDate);
    if (Node* empty = shell.content.child("del_not_found"))
        empty->hide();
    shell.windows.raise(); // A message that comes while a window is open goes beneath it.
}

void showOldestAsSent(Shell& shell, const MessageRow& message)
{
    const std::vector<Node*>& nodes = shell.content.nodes();
    const auto oldest = std::ranges::find_if(
        nodes, [](const Node* node) { return node->name().startsWith(waitingPrefix); });
    // Nothing waits, for instance when another page is shown.
    if (oldest == nodes.end())
        return;
    (*oldest)->setAlpha(1);
    (*oldest)->setName(resentPrefix + QString::number(message.id));
}

} // namespace

void buildWriteToUserPage(Page& page, const Session& session, const Profile& profile, Chat& chat)
{
    page.setTitle(chat.messUser);
    // Whichever branch runs leaves a node named "input", without which addNewMess would show no
    // messages at all.
    if (chat.isBlocked(chat.messUser))
        addBarrier(page, "UserInBlackList", Font::Big);
    else if (!profile.mayWrite())
        addBarrier(page, "NeedScoreForMess", Font::Normal);
    else
        addInputLine(page, chat);

    const ChatMessageList list = ChatMessageList::parse(page.data);
    if (list.messages.empty()) {
        page.space();
        page.empty().setName("del_not_found");
    }
    // Each message goes on top of those before it, so the last of the list ends up first on the
    // page.
    for (const ChatMessage& message : list.messages)
        addNewMess(page.shell, message, session.login());
}

// The handlers hold references, so the arguments must outlive the connections. Calling it twice
// would add each new message twice.
void followChat(Shell& shell, const Session& session, Chat& chat, Outbox& outbox)
{
    chat.messageAdded.connect([&](const ChatMessage& message) {
        addNewMess(shell, message, session.login());
        shell.scroller.initScroll();
    });
    outbox.shownMessageSent.connect(
        [&shell](const MessageRow& message) { showOldestAsSent(shell, message); });
    outbox.shownMessageReturned.connect([&shell](const MessageRow& message) {
        if (Node* bubble = shell.content.child(resentPrefix + QString::number(message.id)))
            showAsWaiting(*bubble, message.date.toMSecsSinceEpoch());
    });
}
