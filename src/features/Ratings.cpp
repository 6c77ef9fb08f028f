#include "features/Ratings.h"

void Ratings::goRank(Kind kind, int page, const QString& university)
{
    request(PageId::Rank1Page, command::getRank2(session, kind, page, max, university, allRank1));
}
