/*
 * Maps each pair of command words to an offer, files searches under the offer's mode and a pool,
 * and turns waiting groups into duels or live games. A search passes checkEntry, is stored in
 * searches and is then matched by tick, which startSearch also calls itself. tick first clears out
 * absent players and then starts games until no group is ready. Duels go to the referee, live
 * games to liveGames, and only the latter cost coins.
 */
#include "host/games/Matchmaker.h"

#include "host/core/Prices.h"
#include "host/players/Catalogue.h"

namespace host {

struct Matchmaker::Offer {
    SearchMode mode;
    const char* startWord;
    const char* stopWord;
    ReplyCode started;
    ReplyCode stopped;
    int seats = 2;
    DuelMode duelMode = DuelMode::classic;
    Subject subject = Subject::quiz;

    /// Set for a game that is played live and not in turns.
    std::optional<LiveKind> live;
    int price = 0;
};

namespace {

using Offer = Matchmaker::Offer;
using enum ReplyCode;

constexpr Millis waitForPeople = 5s;
constexpr int pointsPerRankedPool = 1000;

// Every search mode needs a row here, since startReadyGame looks a mode up and uses the result
// without a check.
constexpr Offer offers[] = {
    {SearchMode::random, "play", "unplay", randomSearchStartedReply, randomSearchStoppedReply},
    {SearchMode::fast, "playft", "unplayft", fastSearchStartedReply, fastSearchStoppedReply, 2,
     DuelMode::fast},
    {SearchMode::ranked, "playrnk", "unplayrnk", rankedSearchStartedReply, rankedSearchStoppedReply,
     2, DuelMode::ranked},
    {SearchMode::league, "playlg", "unplaylg", lgSearchStartedReply, lgSearchStoppedReply, 2,
     DuelMode::league},
    {SearchMode::accreditation, "playacr", "unplayacr", accreditationSearchStartedReply,
     accreditationSearchStoppedReply, 2, DuelMode::fast, Subject::accreditation},
    {SearchMode::fourSeatDuel, "playft3", "unplayft3", ft3SearchStartedReply, ft3SearchStoppedReply,
     4, DuelMode::fast},
    {.mode = SearchMode::fourPlayers,
     .startWord = "playft2",
     .stopWord = "unplayft2",
     .started = tournamentSearchStartedReply,
     .stopped = tournamentSearchStoppedReply,
     .seats = 4,
     .live = LiveKind::fourPlayers,
     .price = price::fourPlayerGame},
    {.mode = SearchMode::onlineTournament,
     .startWord = "playotn",
     .stopWord = "unplayotn",
     .started = tournamentSearchStartedReply,
     .stopped = tournamentSearchStoppedReply,
     .seats = LiveGames::onlineTournamentSeats,
     .live = LiveKind::onlineTournament,
     .price = price::onlineTournament},
};

/// A ranked game is between players of about the same points, and a league is an avatar's group.
int poolOf(SearchMode mode, const Player& player)
{
    // Integer division sets fixed bounds: 1999 points give pool 1 and 2000 give pool 2, so these
    // two are not matched, while 1000 and 1999 are.
    if (mode == SearchMode::ranked)
        return player.points / pointsPerRankedPool;
    // An avatar that is not found puts the player in pool 0.
    const Avatar* avatar = findItem(avatars, player.avatar);
    return mode == SearchMode::league && avatar ? avatar->group : 0;
}

} // namespace

void Matchmaker::addCommands(Commands& commands)
{
    for (const Offer& offer : offers) {
        commands.define(offer.startWord, {std::bind_front(&Matchmaker::startSearch, this, offer)});
        commands.define(offer.stopWord, {std::bind_front(&Matchmaker::stopSearch, this, offer)});
    }
    commands.add(this, {{"getotournwp", &Matchmaker::countWaiting}});
}

void Matchmaker::tick()
{
    // Absent players go first, or they could be counted towards a full group and seated in a game.
    for (const PlayerId player : searches.searchers()) {
        if (!ground.peers.isPresent(player))
            searches.stopAll(player);
    }
    while (startReadyGame()) {
    }
}

void Matchmaker::startSearch(const Offer& offer, Request& request)
{
    checkEntry(offer, request);
    if (offer.live)
        stopLiveSearches(request.player);
    searches.start(request.player, offer.mode,
                   poolOf(offer.mode, society.players.get(request.player)));
    request.reply(offer.started);
    // After the reply, so that the app hears of its search before a game that this may start at
    // once.
    tick();
}

/// Never an error: the app cancels searches that do not run before it starts one.
void Matchmaker::stopSearch(const Offer& offer, Request& request)
{
    if (offer.live)
        stopLiveSearches(request.player);
    else
        searches.stop(request.player, offer.mode);
    request.reply(offer.stopped);
}

void Matchmaker::countWaiting(Request& request)
{
    request.reply(onlineTournamentWaitingReply,
                  {searches.waitingFor(SearchMode::onlineTournament)});
}

void Matchmaker::checkEntry(const Offer& offer, const Request& request)
{
    bank.requireQuestions();
    if (!offer.live)
        return referee.requireRoomForGame(request.player);
    require(offer.mode != SearchMode::onlineTournament
                || request.fields.integer(0) == onlineTournamentId,
            ErrorCode::onlineTournamentNotFoundError);
    require(!liveGames.isPlaying(request.player), ErrorCode::onlineTournamentAlreadyJoinedError);
    require(society.players.get(request.player).coins >= offer.price,
            ErrorCode::needMoreCoinsError);
}

/// The app has one pair of replies, and so one state, for both live searches.
void Matchmaker::stopLiveSearches(PlayerId player)
{
    searches.stop(player, SearchMode::fourPlayers);
    searches.stop(player, SearchMode::onlineTournament);
}

/// One game at a time, since each ends its players' other searches.
bool Matchmaker::startReadyGame()
{
    for (const Searches::Group& group : searches.groups()) {
        const Offer& offer = *std::ranges::find(offers, group.mode, &Offer::mode);
        // A group that is too small starts once its longest wait reaches five seconds. With four
        // seats, three people then get one house player, while of six people the first four play
        // and two stay in the group.
        if (group.size >= offer.seats || ground.now() - group.since >= waitForPeople) {
            startGame(offer, searches.membersOf(group).mid(0, offer.seats));
            return true;
        }
    }
    return false;
}

void Matchmaker::startGame(const Offer& offer, const QList<PlayerId>& people)
{
    if (!offer.live) {
        // The referee drops these players' searches, without which startReadyGame would find the
        // same group again.
        referee.start(offer.duelMode, offer.subject, society.house.fill(people, offer.seats));
        return;
    }
    QList<PlayerId> paid;
    for (const PlayerId player : people) {
        // Before the fee, so that someone who cannot pay leaves the group too; otherwise the loop
        // in tick would pick the same group without end.
        searches.stopAll(player);
        if (takeFee(player, offer.price))
            paid.append(player);
    }
    // When nobody could pay, no game of house players alone is started.
    if (!paid.isEmpty())
        liveGames.start(*offer.live, society.house.fill(paid, offer.seats));
}

/// Only as the game starts, so that a search that ends in any other way costs nothing.
bool Matchmaker::takeFee(PlayerId player, int price)
{
    // The coins are looked up again, as they may have been spent since checkEntry saw them.
    const bool canPay = society.players.get(player).coins >= price;
    if (canPay)
        society.players.charge(player, price);
    else
        ground.peers.push(player, error(ErrorCode::needMoreCoinsError));
    return canPay;
}

} // namespace host
