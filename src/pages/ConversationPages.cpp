/*
 * Builds the list of chat partners and the form that starts a chat with a player by name. Each
 * partner becomes a card that opens the chat, with two faint buttons at its right end for removing
 * the partner and for showing the profile. The cards' handlers copy the login, because the parsed
 * list is gone once the page is built.
 */
#include "pages/ConversationPages.h"

#include "features/Chat.h"
#include "features/Players.h"
#include "pages/Page.h"

namespace {

constexpr Rgb PARTNER_ONLINE_COLOR = 0x139E00;

void fillPanel(Column& panel, const ChatPartner& partner, qreal keptFree)
{
    Label& unread = panel.addLabel(Markup(partner.unread),
                                   {.font = Font::Big, .alpha = partner.unread == 0 ? 0.5 : 1});
    // The text lines give up the width of the buttons and of the unread count, which then stands
    // between them.
    Column lines = panel.inner(0, keptFree + unread.width());
    lines.gap = 0;
    lines.label(partner.login, {.font = Font::Big});
    if (partner.isOnline)
        lines.label("Online", {.color = PARTNER_ONLINE_COLOR});
    else
        lines.label("Offline");
    // Centres the count on the lines: from 10 to 50 with a count 20 high, it gets (10 + 50 - 20) /
    // 2 = 20.
    unread.setPos(lines.left + lines.width, std::round((panel.y + lines.y - unread.height()) / 2));
}

void addPartner(Page& page, const ChatPartner& partner, Chat& chat, Players& players)
{
    const QString login = partner.login;
    const qreal buttonsWidth = 6 * page.PADDING;
    SpriteD& card = page.card([&](Column& panel) { fillPanel(panel, partner, buttonsWidth); });
    card.onClick([&chat, login] { chat.writeToUser(login); });

    const auto addFaint = [&](const Caption& text, int letters, Action action) -> Button& {
        Button& button =
            page.addButton(text, std::move(action), {.font = Font::Small, .letters = letters});
        button.setMaxAlpha(0.5);
        button.setX(card.right() - button.width());
        return button;
    };
    addFaint(QString("x"), 2, [&chat, login] { chat.dellMessUser(login); }).setY(card.y());
    Button& profile = addFaint("Profile", 0, [&players, login] { players.showUserInfo(login); });
    // Set after creation, as the button's height is needed to align its bottom with the card's.
    profile.setY(card.bottom() - profile.height());
}

} // namespace

void buildMessagesPage(Page& page, Chat& chat, Players& players)
{
    page.setTitle("Messages");
    page.button("NewMess", [&chat] { chat.goNewMess(); });
    const ChatPartnerList list = ChatPartnerList::parse(page.data);
    if (list.partners.empty())
        page.empty();
    for (const ChatPartner& partner : list.partners)
        addPartner(page, partner, chat, players);
}

void buildNewMessPage(Page& page, Chat& chat)
{
    page.setTitle("NewMess");
    const Input& name = page.input("input", {.placeholder = "EnterName", .maxChars = 20});
    // The name is read when the button is tapped, not when the page is built.
    page.button("Next", [&] { chat.createWriteUser(name.text()); });
}
