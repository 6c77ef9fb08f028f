/*
 * Fills the game page with a pair of start and wait buttons for each search mode, followed by the
 * ways to other players.
 */
#include "pages/PlayPage.h"

#include "features/Players.h"

void buildPlayPage(Page& page, GameSearch& search, Players& players)
{
    using enum SearchMode;
    page.setTitle("Game");
    for (const SearchMode mode : {searchPlay, searchPlayTr2, searchPlayR, searchPlayL})
        addSearchButtons(page, search, mode);
    page.button("SearchUser", [&players] { players.goSearchPlayer(Players::Quiz); });
    page.button("PlayersOnline", [&players] { players.goPlOnlList(); });
}

void addSearchButtons(Column& column, GameSearch& search, SearchMode mode, Font font)
{
    const GameSearch::ButtonPair& pair = GameSearch::pairOf(mode);
    const qreal top = column.y;
    column.button(pair.startKey, [&] { (search.*pair.start)(); },
                  {.name = pair.name + QString("_1"), .font = font});
    // Going back to the remembered top puts the wait button in the place of the start button
    // instead of below it.
    column.y = top;
    column.button(column.ln("WaitingPlayers") + "...", [&] { (search.*pair.stop)(); },
                  {.name = pair.name + QString("_2"), .font = font});
    // Comes after both buttons of the pair have been added under their names.
    search.initPlayBt();
}
