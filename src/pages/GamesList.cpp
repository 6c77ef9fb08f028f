/*
 * Draws the player's games as progress bars and reports whether one of them waits for a move. The
 * games are first put in display order, then drawn one by one, and the same test of whose move it
 * is decides the order, the colour and the result.
 */
#include "pages/GamesList.h"

#include "protocol/records/AccountRecords.h"
#include "shell/Formatting.h"

#include <deque>

namespace {

const char* keyOf(GameKind kind)
{
    if (kind == GameKind::duel)
        return "Game";
    // A kind that is neither duel nor fast gets the tournament caption.
    return kind == GameKind::fast ? "FastGame" : "Tourn";
}

bool waitsFor(const GameSummary& game, const QString& login)
{
    return !game.isFinished() && game.isMoveOf(login);
}

Rgb colorOf(const GameSummary& game, const QString& login)
{
    if (game.isFinished())
        return game.isWonBy(login) ? 0x58B351 : 0xC95757;
    return waitsFor(game, login) ? COLOR4 : COLOR1;
}

RoundLine& addGame(Column& column, const GameSummary& game, const QString& login)
{
    const Markup text = column.ln(keyOf(game.kind)) + " vs " + game.opponentsOf(login).join(',');
    RoundLine& bar =
        column.addProgress(text, game.isFinished() ? 1 : game.progress, colorOf(game, login),
                           column.innerWidth(), Font::Big, RoundLine::Roomy);
    if (!game.isFinished())
        bar.setSmallText(formatTimeLeft(game.secondsLeft));
    return column.place(bar);
}

} // namespace

bool addGames(Column& column, const GameList& list, const QString& login,
              const std::function<void(const QString& gameId)>& open)
{
    std::deque<GameSummary> games;
    for (const GameSummary& game : list.games)
        games.insert(waitsFor(game, login) ? games.begin() : games.end(), game);
    for (const GameSummary& game : games)
        addGame(column, game, login).onClick([open, id = game.id] { open(id); });
    // Looking at the first game is enough, since a waiting one would have been put there.
    return !games.empty() && waitsFor(games.front(), login);
}
