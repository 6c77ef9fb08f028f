/*
 * Both checks run before anything is hidden, so a refused tap leaves the menu and web view alone.
 */
#include "features/BadgeFeature.h"

#include "features/WebPages.h"

bool BadgeFeature::makeWay()
{
    if (!checkOnline() || shell.isMoveUnderWay())
        return false;
    shell.sideMenu.hideMenu();
    web.closeWeb();
    return true;
}
