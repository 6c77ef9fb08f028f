/*
 * Stores invitations as rows and turns them into duels. A row begins with a player's command and
 * ends in one place, where it is deleted and its subject read: when the invitee accepts or
 * declines, or when the tick answers for a house player. As the row is gone before the referee
 * starts the game, one invitation cannot start two.
 */
#include "host/community/Invitations.h"

#include "host/core/Phrases.h"

namespace host {

constexpr int openInvitationsLimit = 20;
constexpr Millis houseAcceptsAfter = 1s;

void Invitations::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"invite", &Invitations::invite},
                           {"getinvites", &Invitations::list},
                           {"acceptinvite", &Invitations::accept},
                           {"delinvite", &Invitations::decline},
                       });
}

/// The house takes up an invitation after a moment, with both players' room checked as for a
/// person, and turns down one that a game started in the meantime has left no room for.
void Invitations::tick()
{
    // All due rows are read before the loop, so deleting them inside it is harmless. An invitation
    // made at 5000 ms is due from 6000 ms on.
    for (const Row& row : ground.db.rows("SELECT invitee, inviter FROM invitations "
                                         "JOIN players ON id = invitee WHERE house AND time <= ?",
                                         ground.now() - houseAcceptsAfter)) {
        const PlayerId invitee = row.integer("invitee");
        const PlayerId inviter = row.integer("inviter");
        // Taken before the room is looked at, so that an invitation without room is gone too and
        // does not come up again at the next tick.
        const Subject subject = take(invitee, inviter);
        // Asked anew for each row, since a game started for an earlier row may have used up the
        // room.
        if (referee.hasRoomForGame(invitee) && referee.hasRoomForGame(inviter))
            referee.start(DuelMode::classic, subject, {invitee, inviter});
    }
}

/// An invitation to a house player is a game within a second, and so takes its room at once.
void Invitations::invite(Request& request)
{
    const PlayerId invitee = society.players.named(request.fields.text(0)).id;
    require(invitee != request.player, ErrorCode::userNotFoundError);
    bank.requireQuestions();
    // The sender's waiting invitations to house players are passed along, as each is about to
    // become a game: with two of them waiting, room for two more games is already spoken for.
    referee.requireRoomForGame(request.player, invitationsToHouse(request.player));
    // Counted before the new row is added: with 19 open the 20th still goes out, with 20 the next
    // is refused.
    require(ground.db.integer("SELECT count(*) FROM invitations WHERE inviter = ?", request.player)
                < openInvitationsLimit,
            ErrorCode::invitesLimitError);
    const int added =
        ground.db.run("INSERT OR IGNORE INTO invitations VALUES (?, ?, ?, ?)", invitee,
                      request.player, subjectOf(request.fields.integer(1)), ground.now());
    // The insert skips a row that the table already holds and then reports 0 changes.
    require(added > 0, ErrorCode::inviteAlreadySentError);
    society.events.add(invitee, EventType::invitation,
                       ground.say(phrase::invited).arg(society.players.loginOf(request.player)));
    request.reply(ReplyCode::inviteSentReply);
}

void Invitations::list(Request& request)
{
    const QStringList inviters =
        ground.db.column<QString>("SELECT login FROM invitations JOIN players ON id = inviter "
                                  "WHERE invitee = ? ORDER BY time DESC",
                                  request.player);
    request.reply(ReplyCode::invitesReply, {joinEach("/", inviters)});
}

/// Whoever accepts is at hand, and so moves first.
void Invitations::accept(Request& request)
{
    const PlayerId inviter = society.players.find(request.fields.text(0));
    // Comes first, so that a missing invitation is reported as such. If either player then lacks
    // room, the refusal undoes the deletion and the invitation stays open.
    const Subject subject = take(request.player, inviter);
    referee.requireRoomForGame(request.player);
    referee.requireRoomForGame(inviter);
    referee.start(DuelMode::classic, subject, {request.player, inviter});
}

void Invitations::decline(Request& request)
{
    take(request.player, society.players.find(request.fields.text(0)));
    request.acknowledge();
}

int Invitations::invitationsToHouse(PlayerId inviter)
{
    return ground.db.integer("SELECT count(*) FROM invitations JOIN players ON id = invitee "
                             "WHERE inviter = ? AND house",
                             inviter);
}

Subject Invitations::take(PlayerId invitee, PlayerId inviter)
{
    // Deletes and reads in one statement. Without a matching row the result is 0, so 0 must not be
    // stored as a subject.
    const int subject = ground.db.integer(
        "DELETE FROM invitations WHERE invitee = ? AND inviter = ? RETURNING subject", invitee,
        inviter);
    require(subject != 0, ErrorCode::inviteNotFoundError);
    return subjectOf(subject);
}

} // namespace host
