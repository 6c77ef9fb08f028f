/*
 * Builds the signed frames for looking for a game, playing it, inviting a player, reporting a
 * question and taking part in tournaments. The functions differ in the command word and in the
 * fields that follow the login and session key. They keep no state, so which command may be sent
 * when is up to the caller. The words starting with "unplay" mirror those starting with "play" and
 * carry the same fields. isAcceptTourn goes the other way and recognises a built frame by its
 * word.
 */
#include "protocol/Commands.h"
#include "protocol/commands/SignedBy.h"

namespace command {

CommandFrame play(const Credentials& player)
{
    return signedBy(player, "play");
}

CommandFrame unplay(const Credentials& player)
{
    return signedBy(player, "unplay");
}

CommandFrame playFt(const Credentials& player)
{
    return signedBy(player, "playft");
}

CommandFrame unplayFt(const Credentials& player)
{
    return signedBy(player, "unplayft");
}

CommandFrame playRnk(const Credentials& player)
{
    return signedBy(player, "playrnk");
}

CommandFrame unplayRnk(const Credentials& player)
{
    return signedBy(player, "unplayrnk");
}

CommandFrame playLg(const Credentials& player)
{
    return signedBy(player, "playlg");
}

CommandFrame unplayLg(const Credentials& player)
{
    return signedBy(player, "unplaylg");
}

CommandFrame playFt2(const Credentials& player)
{
    return signedBy(player, "playft2");
}

CommandFrame unplayFt2(const Credentials& player)
{
    return signedBy(player, "unplayft2");
}

CommandFrame playFt3(const Credentials& player)
{
    return signedBy(player, "playft3");
}

CommandFrame unplayFt3(const Credentials& player)
{
    return signedBy(player, "unplayft3");
}

CommandFrame playOtn(const Credentials& player, const QString& tournamentId)
{
    // The tournament id goes into both playotn and unplayotn, unlike the other pairs, which the
    // word alone tells apart.
    return signedBy(player, "playotn", {tournamentId});
}

CommandFrame unplayOtn(const Credentials& player, const QString& tournamentId)
{
    return signedBy(player, "unplayotn", {tournamentId});
}

CommandFrame playAcr(const Credentials& player)
{
    // One empty field follows the session key here, so the list is one field longer than that of
    // playLg.
    return signedBy(player, "playacr", {""});
}

CommandFrame unplayAcr(const Credentials& player)
{
    return signedBy(player, "unplayacr", {""});
}

CommandFrame getGame(const Credentials& player, const QString& gameId)
{
    return signedBy(player, "getgame", {gameId});
}

CommandFrame startPlay(const Credentials& player, const QString& gameId)
{
    return signedBy(player, "startplay", {gameId});
}

CommandFrame chooseThm(const Credentials& player, const QString& gameId, int position)
{
    // The commands that act on one game put its id first; a position or an answer follows it.
    return signedBy(player, "choosethm", {gameId, position});
}

CommandFrame changeThm(const Credentials& player, const QString& gameId)
{
    return signedBy(player, "changethm", {gameId});
}

CommandFrame ansQst(const Credentials& player, const QString& gameId, int answer)
{
    return signedBy(player, "ansqst", {gameId, answer});
}

CommandFrame delWrongQst(const Credentials& player, const QString& gameId)
{
    return signedBy(player, "delwrongqst", {gameId});
}

CommandFrame invite(const Credentials& player, const QString& login, int kind)
{
    // The invited login stands third, after the player's own login and session key.
    return signedBy(player, "invite", {login, kind});
}

CommandFrame reportQst(const Credentials& player, const QString& complaint)
{
    return signedBy(player, "reportqst", {complaint});
}

CommandFrame getTourns(const Credentials& player, int kind)
{
    return signedBy(player, "gettourns", {kind});
}

CommandFrame getTourn(const Credentials& player, const QString& tournamentId)
{
    return signedBy(player, "gettourn", {tournamentId});
}

CommandFrame acceptTourn(const Credentials& player, const QString& tournamentId)
{
    return signedBy(player, "accepttourn", {tournamentId});
}

bool isAcceptTourn(const CommandFrame& command)
{
    // Compares the word alone, so any tournament id matches; the literal must stay the same as the
    // one in acceptTourn.
    return command.word() == u"accepttourn";
}

CommandFrame getOTournWp(const Credentials& player, const QString& tournamentId)
{
    return signedBy(player, "getotournwp", {tournamentId});
}

CommandFrame ansOTourn(const Credentials& player, int answer)
{
    // Unlike ansQst, this carries no game or tournament id, just the answer.
    return signedBy(player, "ansotourn", {answer});
}

CommandFrame ansOTournOtn(const Credentials& player, int answer)
{
    return signedBy(player, "ansotournotn", {answer});
}

CommandFrame updateOTourn(const Credentials& player)
{
    return signedBy(player, "updateotourn");
}

CommandFrame updateOTournOtn(const Credentials& player)
{
    return signedBy(player, "updateotournotn");
}

} // namespace command
