/*
 * Turns reply frames and delimited texts into typed account records such as sign-in data, poll
 * answers, games, rewards and user cards. Records are read by fixed position, and nested lists use
 * a further separator inside a field, so indices and separators here must match what the host
 * sends. Small helpers convert one entry, and parseList applies them to a whole text. Seats and
 * titles count from 1 with 0 for none, while the arrays behind them count from 0.
 */
#include "protocol/records/AccountRecords.h"

#include "protocol/records/Parsing.h"

namespace {

constexpr std::array crownPictures{1, 4, 5, 2};
constexpr qsizetype maxRewards = 200;
constexpr qsizetype maxHints = 100;
constexpr int avatarGroups = 4;

Profession professionFrom(const Fields& fields)
{
    return {fields.text(0), asShare(fields.number(1))};
}

std::optional<Profession> optionalProfession(const Fields& fields)
{
    return fields.isEmpty() ? std::nullopt : std::optional(professionFrom(fields));
}

GameKind gameKind(double number)
{
    // Exactly 1 is a fast game, another positive number such as 2 is a tournament, and zero or
    // less is a duel.
    if (number == 1)
        return GameKind::fast;
    return number > 0 ? GameKind::tournament : GameKind::duel;
}

GameSummary gameFrom(const Fields& fields)
{
    return {.id = fields.text(0),
            .seats = {fields.text(1), fields.text(2), fields.text(3), fields.text(4)},
            .progress = asShare(fields.number(5)),
            .kind = gameKind(fields.number(6)),
            .secondsLeft = std::max(0, fields.integer(7)),
            .seatToMove = fields.integer(8),
            .winnerSeat = fields.integer(9)};
}

bool sitsIn(const GameSummary& game, int seat, const QString& login)
{
    // The seat numbers come from the wire, so the range is checked before indexing. Without the
    // test for an empty login, a free seat would match it.
    return !login.isEmpty() && seat >= 1 && seat <= std::ssize(game.seats)
           && game.seats[seat - 1] == login;
}

} // namespace

int crownOfTitle(int title)
{
    return title >= 1 && title <= std::ssize(crownPictures) ? crownPictures[title - 1] : 0;
}

int crownNumber(const QString& login, const QStringList& holders)
{
    // indexOf gives -1 for a login that holds nothing, which becomes title 0 and so no crown. A
    // login found at index 1 has title 2 and gets picture 4.
    return login.isEmpty() ? 0 : crownOfTitle(static_cast<int>(holders.indexOf(login)) + 1);
}

RewardsList RewardsList::parse(const QString& text)
{
    // "[]" and "()" are second spellings of the two separators, so "a[]b[]c()d[]e[]f" yields two
    // rewards. The untouched text is kept beside the list.
    const QString plain = QString(text).replace("[]", "/").replace("()", "*");
    return {text, parseList(plain, {"*", "/", maxRewards}, [](const Fields& fields) {
                return Reward{fields.text(0), fields.text(1), fields.text(2)};
            })};
}

StatList StatList::parse(const QString& text)
{
    auto professions = parseList(text, {"/", ","}, professionFrom);
    std::erase_if(professions, [](const Profession& entry) { return entry.name.isEmpty(); });
    // The stable sort keeps the host's order among equal shares: 0.2, 0.5, 0.5 puts the two larger
    // ones first, in the order they came.
    std::ranges::stable_sort(professions, std::greater(), &Profession::share);
    return {professions};
}

bool GameSummary::isMoveOf(const QString& login) const
{
    return !isFinished() && sitsIn(*this, seatToMove, login);
}

bool GameSummary::isWonBy(const QString& login) const
{
    return sitsIn(*this, winnerSeat, login);
}

QStringList GameSummary::opponentsOf(const QString& login) const
{
    QStringList opponents(seats.begin(), seats.end());
    // For a login that has no seat in the game, every taken seat counts as an opponent.
    opponents.removeIf([&](const QString& seat) { return seat.isEmpty() || seat == login; });
    return opponents;
}

GameList GameList::parse(const QString& running, const QString& finished)
{
    return {parseList(running + '!' + finished, {"!", "/"}, gameFrom)};
}

LoginRecord LoginRecord::parse(const ReplyFrame& reply)
{
    const Fields& fields = reply.fields;
    // The session key at 3 and the password at 18 are the positions that ReplyFrame.cpp masks for
    // the log, so moving them here means changing them there. The order of crownHolders is the
    // title order that crownNumber relies on.
    return {.login = fields.text(2),
            .sessionKey = fields.text(3),
            .avatarId = fields.text(4),
            .university = fields.text(5),
            .points = fields.number(6),
            .rank = fields.integer(7),
            .rankInUniversity = fields.integer(8),
            .firstName = fields.text(9),
            .lastName = fields.text(10),
            .town = fields.text(11),
            .allowPush = fields.flag(12),
            .currentGames = fields.text(14),
            .profession = optionalProfession(fields.split(15, "/")),
            .crownHolders = fields.split(16, ",").all(),
            .password = fields.text(18)};
}

UpdateRecord UpdateRecord::parse(const ReplyFrame& reply)
{
    const Fields& fields = reply.fields;
    // An empty field 7 makes isSessionLost true, so avatarId must not be given a default here.
    return {.newEvents = fields.integer(2),
            .firstName = fields.text(3),
            .lastName = fields.text(4),
            .university = fields.text(5),
            .town = fields.text(6),
            .avatarId = fields.text(7),
            .points = fields.number(8),
            .allowPush = fields.flag(9),
            .currentGames = fields.text(11),
            .currentGame = fields.text(12),
            .oldGames = fields.text(13),
            .gold = fields.text(14),
            .gamesWon = fields.integer(15),
            .gamesLost = fields.integer(16),
            .rewards = RewardsList::parse(fields.text(17)),
            .crownHolders = fields.split(18, ",").all(),
            .otournWait = fields.optionalText(19),
            .otournWait2 = fields.text(20)};
}

AvatarList AvatarList::parse(const QString& text)
{
    auto avatars = parseList(text, {"!", "/"}, [](const Fields& fields) {
        return Avatar{fields.text(0), fields.text(1), fields.integer(2), fields.integer(4)};
    });
    std::erase_if(avatars, [](const Avatar& avatar) {
        return avatar.group < 1 || avatar.group > avatarGroups;
    });
    return {avatars};
}

BgList BgList::parse(const QString& text)
{
    return {parseList(text, {"!", "/"}, [](const Fields& fields) {
        return Background{fields.integer(0), fields.integer(1)};
    })};
}

OwnedList OwnedList::parse(const QString& text)
{
    // The ids stay text and contains compares strings, so "07" would not match the number 7.
    return {Fields(text, ",").nonEmpty()};
}

SocDataRecord SocDataRecord::parse(const ReplyFrame& reply)
{
    // Counting restarts after the status and code: field 3 here, the email, is field 5 of the
    // frame.
    const Fields fields = reply.fields.from(2);
    return {.handBack = {fields.text(1), fields.text(11), fields.text(12)},
            .email = fields.text(3),
            .login = fields.text(4),
            .firstName = fields.text(5),
            .lastName = fields.text(6),
            .town = fields.text(7),
            .university = fields.text(8)};
}

UserCardRecord UserCardRecord::parse(const QString& text)
{
    const Fields fields(text, "!");
    // The crown is worked out from the card's own login and the holders in field 12, which are
    // parted by "/" and not by "," as at sign-in.
    return {.login = fields.text(0),
            .firstName = fields.text(1),
            .lastName = fields.text(2),
            .infoLine1 = fields.text(3),
            .infoLine2 = fields.text(4),
            .avatarId = fields.text(5),
            .isOnline = fields.number(6) > 0,
            .score = roundedDown(fields.number(7)),
            .gamesWon = fields.integer(9),
            .gamesLost = fields.integer(10),
            .rewards = RewardsList::parse(fields.text(11)),
            .crown = crownNumber(fields.text(0), fields.split(12, "/").all()),
            .professions = StatList::parse(fields.text(13)).professions};
}

HintList HintList::parse(const QString& text)
{
    return {Fields(text, "!", maxHints).nonEmpty()};
}
