#include "host/community/Chat.h"

#include "host/core/Phrases.h"
#include "host/core/Typed.h"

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
    const QString text = typed::cut(request.fields.text(1), typed::chatMessage);
    require(!text.trimmed().isEmpty(), ErrorCode::emptyMessageError);
    // Undelivered either way: the app keeps the message and sends it again later, one a second.
    if (!players.isOnline(recipient) || !mayDeliver(request.player, recipient))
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

/// Within the rate of the pair, and for a message pushed to another player within the rate of its
/// recipient and the room of its link: many senders at once are refused, rather than bury the
/// recipient's link in frames, and nobody is told of a delivery that its link would not carry.
bool Chat::mayDeliver(PlayerId sender, const Player& recipient)
{
    const Millis now = ground.now();
    const std::pair pair{sender, recipient.id};
    const bool pushed = !recipient.isHouse && recipient.id != sender;
    if (pushed && !ground.peers.hasRoomFor(recipient.id))
        return false;
    if (pairs.wait(pair, now) > 0ms || (pushed && !recipients.take(recipient.id, now)))
        return false;
    return pairs.take(pair, now);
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
