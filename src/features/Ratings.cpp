/*
 * Requests the rating tables with one command and routes the reply by its kind: 3 goes two pages
 * past Rank1Page, and a kind outside 1 to 5 is dropped.
 */
#include "features/Ratings.h"

void Ratings::goRank(Kind kind, int page, const QString& university)
{
    request(PageId::Rank1Page, command::getRank2(session, kind, page, max, university, allRank1));
}

void Ratings::flipAllRank(Kind shown)
{
    // Flipped before the request, which carries the new value.
    allRank1 = !allRank1;
    goRank(shown);
}

void Ratings::openUniPage(const QString& universityId)
{
    link.sendCommand(command::getUniver(session, universityId));
}

void Ratings::ratingArrived(int kind, const QString& list)
{
    if (kind >= Overall && kind <= OneUniversity)
        pageSwitch.redirectTo(pageOf(Kind(kind)), list);
}
