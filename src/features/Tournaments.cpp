#include "features/Tournaments.h"

void Tournaments::openList(Kind kind)
{
    tournsType = kind;
    request(PageId::TournsPage, command::getTourns(session, kind));
}

void Tournaments::goTourn(const QString& id)
{
    request(PageId::TournPage, command::getTourn(session, id));
}

void Tournaments::acceptTourn(const QString& id)
{
    if (pageSwitch.isAtRest())
        link.sendCommand(command::acceptTourn(session, id));
}

void Tournaments::pollWaiting()
{
    if (pageSwitch.isShown(PageId::TournsPage))
        link.sendCommand(command::getOTournWp(session, otnID));
}
