/*
 * Builds the list of events from the data handed to the page. The text is parsed into records, and
 * each record becomes a band tinted by its type, with the date, the text and, if there is one, a
 * reward picture.
 */
#include "pages/EventsPage.h"

#include "features/Friends.h"
#include "pages/Page.h"
#include "protocol/records/SocialRecords.h"
#include "shell/Formatting.h"

namespace {

Rgb colorOf(const GameEvent& event)
{
    // Types outside this table fall back to COLOR3, so a new type still gets a band.
    static const QHash<int, Rgb> byType{{2, 0xB2FFAC}, {3, 0xFFBBBB}, {4, 0xFFDAA0}, {5, 0xDDC3FF}};
    return byType.value(event.type, COLOR3);
}

void addEvent(Page& page, const GameEvent& event, Friends& friends)
{
    page.label(formatDate(event.time), {.font = Font::Small, .align = Align::Right});
    page.space(-1);
    const bool hasReward = !event.rewardId.isEmpty();
    // The text starts 4 * PADDING in when a picture 3 * PADDING wide goes beside it, which leaves
    // one PADDING between them.
    Column beside = page.inner(hasReward ? 4 * page.PADDING : 0);
    Label& text = beside.paragraph(Markup::html(event.text));
    if (event.opensInvitations())
        text.onClick([&friends] { friends.goInvites(); });
    if (hasReward)
        page.place(page.addPicture(rewardPath(event.rewardId), 3 * page.PADDING));
    page.continueBelow(text.bottom());
}

} // namespace

void buildEventsPage(Page& page, Friends& friends)
{
    page.setTitle("Events");
    const EventList list = EventList::parse(page.data);
    if (list.events.empty())
        page.empty();
    for (const GameEvent& event : list.events)
        page.band(colorOf(event), 0.5, [&] { addEvent(page, event, friends); });
}
