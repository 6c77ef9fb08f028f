#include "features/Tournaments.h"

void Tournaments::openList(Kind kind)
{
    tournsType = kind;
    request(PageId::TournsPage, command::getTourns(session, kind));
}
