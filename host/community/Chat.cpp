#include "host/community/Chat.h"

#include "host/core/Phrases.h"

namespace host {
namespace {

constexpr int mostLoginsAsked = 100;

QString incoming(const QString& sender, const QString& text)
{
    return ok(ReplyCode::incomingMessageReply, {sender, text});
}

} // namespace

void Chat::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"sendmess", &Chat::relay},
                           {"userexist", &Chat::confirmPlayer},
                           {"getonline", &Chat::tellPartnersOnline},
                           {"getonline2", &Chat::tellRecipientsOnline},
                       });
}

void Chat::relay(Request& request)
{
    const Player recipient = players.named(request.fields.text(0));
    const QString text = request.fields.text(1);
    require(!text.trimmed().isEmpty(), ErrorCode::emptyMessageError);
    // Undelivered either way: the app keeps the message and sends it again later, one a second.
    if (!players.isOnline(recipient) || !pairs.take({request.player, recipient.id}, ground.now()))
        throw Refusal{ErrorCode::recipientOfflineError, {recipient.login, text}};

    // The app stores whatever is confirmed, and it has a resent message already.
    if (const bool resent = request.fields.flag(2); resent)
        request.acknowledge();
    else
        request.reply(ReplyCode::messageDeliveredReply, {recipient.login, text});

    if (recipient.isHouse)
        ground.peers.send(request.connection,
                          incoming(recipient.login, ground.say(phrase::houseGreeting)));
    else if (recipient.id != request.player)
        ground.peers.push(recipient.id, incoming(players.loginOf(request.player), text));
}

void Chat::confirmPlayer(Request& request)
{
    request.reply(ReplyCode::userExistsReply, {players.named(request.fields.text(0)).login});
}

void Chat::tellPartnersOnline(Request& request)
{
    request.reply(ReplyCode::chatPartnersOnlineReply, {onlineFlags(request)});
}

void Chat::tellRecipientsOnline(Request& request)
{
    request.reply(ReplyCode::pendingRecipientsOnlineReply, {onlineFlags(request)});
}

Value Chat::onlineFlags(const Request& request)
{
    const QStringList logins = request.fields.split(0, "#").all().mid(0, mostLoginsAsked);
    return joinEach("!", logins, [this](const QString& login) {
        const PlayerId id = players.find(login);
        return id != 0 && players.isOnline(players.get(id));
    });
}

} // namespace host
