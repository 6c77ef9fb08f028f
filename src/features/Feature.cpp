/*
 * Opens pages together with the commands that fill them, and holds features back in offline mode.
 */
#include "features/Feature.h"

Feature::Feature(const FeatureContext& context)
    : shell(context.shell), pageSwitch(shell.pageSwitch), link(context.link),
      session(context.session)
{
}

void Feature::request(PageId page, const CommandFrame& command)
{
    // The command is dropped with the page, so no answer is asked for on behalf of a page that did
    // not open.
    if (pageSwitch.isReserved())
        return;
    pageSwitch.hideContent(page, Await::Data);
    link.sendCommand(command);
}

bool Feature::checkOnline()
{
    if (session.offlineMode)
        shell.notices.showNotice("OfflineMode");
    return !session.offlineMode;
}
