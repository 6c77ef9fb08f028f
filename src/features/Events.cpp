/*
 * Asks the server for the player's events and, once they arrive, saves the time and offers the
 * list to the page.
 */
#include "features/Events.h"

void Events::goEvents()
{
    if (makeWay())
        request(PageId::EventsPage, command::getEvents(session));
}

void Events::eventsArrived(const QString& list)
{
    shell.settings.eventDate = shell.clock.now().toMSecsSinceEpoch();
    shell.settings.updateUserData();
    pageSwitch.offerTo(PageId::EventsPage, list);
}
