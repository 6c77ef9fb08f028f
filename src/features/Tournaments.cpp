#include "features/Tournaments.h"

Tournaments::Tournaments(const FeatureContext& context) : Feature(context)
{
    // A connection that broke, a registration that a later command took the place of before it
    // went out, or a list built anew, leaves no answer to wait for.
    link.failed.connect([this] { endJoining(); });
    link.displaced.connect([this](const CommandFrame& command) {
        if (command::isAcceptTourn(command))
            endJoining();
    });
    pageSwitch.building.connect([this](PageId) { endJoining(); });
}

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
    if (pageSwitch.isAtRest() && !std::exchange(joining, true))
        link.sendCommand(command::acceptTourn(session, id));
}

void Tournaments::pollWaiting()
{
    if (pageSwitch.isShown(PageId::TournsPage))
        link.sendCommand(command::getOTournWp(session, otnID));
}
