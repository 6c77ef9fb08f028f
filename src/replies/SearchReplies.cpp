/*
 * Keeps GameSearch in step with the searches that the server says have started or stopped. A table
 * pairs the two replies of each search with the modes they switch.
 */
#include "replies/SearchReplies.h"

#include "features/GameSearch.h"
#include "link/ReplyDispatcher.h"

void addSearchReplies(ReplyDispatcher& dispatcher, GameSearch& search)
{
    using enum ReplyCode;
    using enum SearchMode;
    // A row may switch several modes together: tournamentSearchStartedReply sets both searchPlayTr
    // and searchPlayTrOtn running, and its stop reply clears both.
    const struct {
        ReplyCode started;
        ReplyCode stopped;
        std::vector<SearchMode> modes;
    } searches[] = {
        {randomSearchStartedReply, randomSearchStoppedReply, {searchPlay}},
        {fastSearchStartedReply, fastSearchStoppedReply, {searchPlayTr2}},
        {rankedSearchStartedReply, rankedSearchStoppedReply, {searchPlayR}},
        {lgSearchStartedReply, lgSearchStoppedReply, {searchPlayL}},
        {tournamentSearchStartedReply,
         tournamentSearchStoppedReply,
         {searchPlayTr, searchPlayTrOtn}},
        {ft3SearchStartedReply, ft3SearchStoppedReply, {searchPlayTr3}},
        {accreditationSearchStartedReply, accreditationSearchStoppedReply, {searchPlayAcr}},
    };
    for (const auto& row : searches) {
        // The modes are copied into each handler because the table is local and is destroyed when
        // this function returns.
        dispatcher.on(row.started,
                      [&search, modes = row.modes] { search.setRunning(modes, true); });
        dispatcher.on(row.stopped,
                      [&search, modes = row.modes] { search.setRunning(modes, false); });
    }
    dispatcher.on(allSearchesStoppedReply, [&search] { search.clearAll(); });
}
