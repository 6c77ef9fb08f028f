/*
 * Builds the signed frames for messages, friends, invitations, events, user lookups and rankings,
 * and reads a message back out of a built frame. The builders pass through signedBy, so their own
 * fields come after the login and session key. messageIn depends on the field order that sendMess
 * sets, so the two must change together.
 */
#include "protocol/Commands.h"
#include "protocol/commands/SignedBy.h"

namespace command {

CommandFrame sendMess(const Credentials& player, const QString& recipient, const QString& text,
                      MessageOrigin origin)
{
    // The origin travels as its enum number, so renumbering MessageOrigin changes the wire format.
    return signedBy(player, "sendmess", {recipient, text, static_cast<int>(origin)});
}

std::optional<OutgoingMessage> messageIn(const CommandFrame& command)
{
    if (command.word() != u"sendmess")
        return std::nullopt;
    const Fields fields = command.fields();
    // After the command word come login, session key, recipient and text, which makes the last two
    // the third and fourth.
    return OutgoingMessage{.recipient = fields.text(3), .text = fields.text(4)};
}

CommandFrame getOnline(const Credentials& player, const QStringList& logins)
{
    // The whole login list goes out as one field, not as one field per login.
    return signedBy(player, "getonline", {logins});
}

CommandFrame getOnline2(const Credentials& player, const QStringList& logins)
{
    return signedBy(player, "getonline2", {logins});
}

CommandFrame userExist(const Credentials& player, const QString& login)
{
    return signedBy(player, "userexist", {login});
}

CommandFrame getEvents(const Credentials& player)
{
    return signedBy(player, "getevents");
}

CommandFrame getUser(const Credentials& player, const QString& login)
{
    return signedBy(player, "getuser", {login});
}

CommandFrame searchUser(const Credentials& player, const QString& name)
{
    return signedBy(player, "searchuser", {name});
}

CommandFrame getInvites(const Credentials& player)
{
    return signedBy(player, "getinvites");
}

CommandFrame acceptInvite(const Credentials& player, const QString& login)
{
    return signedBy(player, "acceptinvite", {login});
}

CommandFrame delInvite(const Credentials& player, const QString& login)
{
    return signedBy(player, "delinvite", {login});
}

CommandFrame getFriends(const Credentials& player)
{
    return signedBy(player, "getfriends");
}

CommandFrame addFriend(const Credentials& player, const QString& login)
{
    return signedBy(player, "addfriend", {login});
}

CommandFrame dellFriend(const Credentials& player, const QString& login)
{
    return signedBy(player, "dellfriend", {login});
}

CommandFrame getPlOnl(const Credentials& player, int page, int pageCount)
{
    return signedBy(player, "getplonl", {page, pageCount});
}

CommandFrame getRank2(const Credentials& player, int kind, int page, int pageCount,
                      const QString& university, bool showAll)
{
    // The flag is inverted on the wire: showAll true is sent as false.
    return signedBy(player, "getrank2", {kind, page, pageCount, university, !showAll});
}

CommandFrame getUniver(const Credentials& player, const QString& universityId)
{
    return signedBy(player, "getuniver", {universityId});
}

} // namespace command
