/*
 * Translates events, chat, friends, invitations and player searches from their delimited texts.
 * The two chat lists also go back to text through `joinEscaped`, and their parsers undo that
 * escaping after splitting. `PlayerSummary::parse` and `Paging::parse` read fields already split,
 * so that other parsers can share them.
 */
#include "protocol/records/SocialRecords.h"

#include "protocol/records/Parsing.h"

namespace {

constexpr int invitationEvent = 4;
constexpr int rewardEvent = 5;
constexpr int maxPages = 1'000'000;

// Field 5 counts as a reward only for the reward type; for other types it is ignored.
GameEvent eventFrom(const Fields& fields)
{
    const int type = fields.integer(3);
    return {.text = fields.text(2),
            .type = type,
            .time = fromUnixTime(fields.number(4)),
            .rewardId = type == rewardEvent ? fields.text(5) : QString()};
}

// "%" must go first, or the "%" of the later codes would be escaped again. "a/b%" becomes
// "a%2Fb%25", which holds no separator of the chat lists.
QString escaped(QString text)
{
    return text.replace("%", "%25").replace("#", "%23").replace("*", "%2A").replace("/", "%2F");
}

// Runs in the reverse order, with "%25" last. The text "%2F" is stored as "%252F"; decoding "%25"
// first would turn it into "/".
QString unescaped(QString text)
{
    return text.replace("%2F", "/").replace("%2A", "*").replace("%23", "#").replace("%25", "%");
}

QString joinEscaped(QStringList fields, QChar separator)
{
    std::ranges::transform(fields, fields.begin(), escaped);
    return fields.join(separator);
}

// Tries a positive Unix time first, then an ISO date. Both results name the right instant, but the
// first is in local time.
std::optional<QDateTime> hostDate(const QString& text)
{
    if (const double seconds = toNumber(text); seconds > 0)
        return fromUnixTime(seconds);
    QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    // A text without an offset is parsed as local time. Changing the time spec keeps the clock
    // reading, so 21:05 becomes 21:05 UTC instead of being converted. A text with its own offset
    // is left alone.
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeSpec(Qt::UTC);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Only exactly 2 means in a game; other numbers from 1 up, such as 3, mean online.
Presence presenceFrom(double number)
{
    if (number == 2)
        return Presence::inGame;
    return number >= 1 ? Presence::online : Presence::offline;
}

} // namespace

bool GameEvent::opensInvitations() const
{
    return type == invitationEvent;
}

EventList EventList::parse(const QString& text)
{
    return {parseList(text, {"!", "/"}, eventFrom)};
}

OnlineFlags OnlineFlags::parse(const QString& text)
{
    // The pieces stay unfiltered, because `isOnline` finds a login's flag by its position.
    return {Fields(text, "!")};
}

ChatPartnerList ChatPartnerList::parse(const QString& text)
{
    // The text is split before any field is unescaped, so a "#" or "/" inside a login cannot cut
    // an entry.
    return {parseList(text, {"#", "/"}, [](const Fields& fields) {
        return ChatPartner{unescaped(fields.text(0)), fields.flag(1), fields.integer(2)};
    })};
}

QString ChatPartnerList::toText() const
{
    QStringList entries;
    // An entry holds its slashes even when the login is empty, so `parseList` does not drop it as
    // an empty one.
    for (const auto& [login, isOnline, unread] : partners)
        entries << joinEscaped({login, QString::number(isOnline), QString::number(unread)}, u'/');
    return entries.join(u'#');
}

ChatMessageList ChatMessageList::parse(const QString& text)
{
    return {parseList(text, {"#", "*"}, [](const Fields& fields) {
        return ChatMessage{.time = unescaped(fields.text(0)),
                           .sender = unescaped(fields.text(1)),
                           .text = unescaped(fields.text(2)),
                           .isViewed = fields.flag(3),
                           .isSent = fields.flag(4),
                           .storedDate = roundedDown(fields.number(5))};
    })};
}

QString ChatMessageList::toText() const
{
    QStringList entries;
    // The order of the members here is the order of the fields that `parse` reads; change both
    // together.
    for (const auto& [time, sender, text, isViewed, isSent, storedDate] : messages) {
        entries << joinEscaped({time, sender, text, QString::number(isViewed),
                                QString::number(isSent), QString::number(storedDate)},
                               u'*');
    }
    return entries.join(u'#');
}

StoredMessageList StoredMessageList::parse(const QString& text)
{
    // These go into the store, not onto the screen, and the host sends them only once.
    return {parseList(text, {"*", "[]", Fields::defaultLimit}, [](const Fields& fields) {
        return StoredMessage{fields.text(0), fields.text(2), hostDate(fields.text(3))};
    })};
}

InviteList InviteList::parse(const QString& text)
{
    // Only the part before the first "!" holds logins.
    return {Fields(text, "!").split(0, "/", maxListEntries).nonEmpty()};
}

FriendList FriendList::parse(const QString& text)
{
    return {Fields(text, "!", maxListEntries).nonEmpty()};
}

Paging Paging::parse(const Fields& header)
{
    // The upper bound keeps later arithmetic on the page, such as page times rows, within an int.
    return {std::clamp(header.integer(0), 0, maxPages), std::clamp(header.integer(1), 0, maxPages)};
}

PlayersOnlineList PlayersOnlineList::parse(const QString& text)
{
    const Fields parts(text, "*");
    const auto logins =
        parseList(parts.text(1), {"!", "/"}, [](const Fields& player) { return player.text(0); });
    // Filters once more, since an entry such as "/x" is not empty but has no login.
    return {Paging::parse(parts.split(0, "!")),
            Fields(QStringList(logins.begin(), logins.end())).nonEmpty()};
}

// Reads fields 0 to 8. Rating rows use the same layout and add their own fields from 9 on.
PlayerSummary PlayerSummary::parse(const Fields& fields)
{
    return {.login = fields.text(0),
            .avatarId = fields.text(1),
            .infoLine1 = fields.text(2),
            .infoLine2 = fields.text(3),
            .score = roundedDown(fields.number(4)),
            .firstName = fields.text(5),
            .lastName = fields.text(6),
            .presence = presenceFrom(fields.number(7)),
            .rewards = RewardsList::parse(fields.text(8))};
}

PlayerSearchRecord PlayerSearchRecord::parse(const QString& text)
{
    const Fields fields(text, "!");
    // A text without a login gives no player; `isEmpty` then tells whether there was any text at
    // all.
    if (fields.text(0).isEmpty())
        return {.isEmpty = text.isEmpty()};
    return {.isEmpty = false, .player = PlayerSummary::parse(fields)};
}
