/*
 * Turns key presses, swipes and clicks on the status bar and side menu into calls on features and
 * the page switch. The constructor connects the signals, and the handlers then act on what is
 * shown at that moment. Whether the device has a back key decides what a swipe and the bar's back
 * button do.
 */
#include "app/Navigation.h"

#include "app/BackTargets.h"
#include "app/Features.h"

namespace {

// The target is a type parameter because symptom pages are simply shown, while ratings are opened
// by kind through `goRank`.
template <class Target>
struct Swipe {
    PageId page;
    Target left;
    Target right;
};

// The rows form a ring: the left column runs from search to symptoms to DisDiffPage and round to
// search, the right column the other way.
constexpr Swipe<PageId> symptomSwipes[] = {
    {PageId::DisSearchPage, PageId::DisSymptomsPage, PageId::DisDiffPage},
    {PageId::DisSymptomsPage, PageId::DisDiffPage, PageId::DisSearchPage},
    {PageId::DisDiffPage, PageId::DisSearchPage, PageId::DisSymptomsPage},
};

// Rank5Page has the same targets as Rank2Page, and no row leads to OneUniversity, so swiping does
// not bring that rating up.
constexpr Swipe<Ratings::Kind> ratingSwipes[] = {
    {PageId::Rank1Page, Ratings::Universities, Ratings::OfTheMonth},
    {PageId::Rank2Page, Ratings::OwnUniversity, Ratings::Overall},
    {PageId::Rank3Page, Ratings::OfTheMonth, Ratings::Universities},
    {PageId::Rank4Page, Ratings::Overall, Ratings::OwnUniversity},
    {PageId::Rank5Page, Ratings::OwnUniversity, Ratings::Overall},
};

void turnPage(Features& app, Qt::Edge towards)
{
    PageSwitch& pageSwitch = app.shell.pageSwitch;
    for (const auto& [page, left, right] : symptomSwipes)
        if (pageSwitch.isShown(page))
            pageSwitch.hideContent(towards == Qt::LeftEdge ? left : right);
    for (const auto& [page, left, right] : ratingSwipes)
        if (pageSwitch.isShown(page))
            app.ratings.goRank(towards == Qt::LeftEdge ? left : right);
}

} // namespace

Navigation::Navigation(Features& features) : app(features), shell(features.shell)
{
    shell.platform.stage.keyPressed.connect([this](DeviceKey key) { checkKeypress(key); });
    shell.gestures.swipedLeft.connect([this] { svL(); });
    shell.gestures.swipedRight.connect([this] { svR(); });
    connectChrome();
}

void Navigation::connectChrome()
{
    StatusBar& bar = shell.statusBar;
    // With a back key on the device the button does the same as the key. Without one it opens the
    // side menu, and the title or a swipe to the right goes back.
    bar.backBt.onClick(
        [this] { shell.platform.device.hasBackKey() ? sendKeyBack() : sendKeyMenu(); });
    bar.forumBt.onClick([this] { app.web.goForum(); });
    bar.title.onClick([this] { sendKeyBack(); });
    bar.messages.onClick([this] { app.chat.goMessages(); });
    bar.events.onClick([this] { app.events.goEvents(); });

    SideMenu& menu = shell.sideMenu;
    menu.menuP5.onClick([this] { app.friends.goFriends(); });
    menu.menuP1.onClick([this] { app.web.showHelpWeb(); });
    menu.menuP2.onClick([this] { app.web.showAbout(); });
    menu.menuP4.onClick([this] { app.account.goSettings(); });
    menu.menuExit.onClick([this] { app.lifecycle.closeApp(); });
}

void Navigation::checkKeypress(DeviceKey key)
{
    // Keys are dropped while loading, so that back cannot change the page behind the loading
    // screen.
    if (shell.loadingScreen.isShown())
        return;
    switch (key) {
    case DeviceKey::Back:
        return sendKeyBack();
    case DeviceKey::Menu:
        return sendKeyMenu();
    case DeviceKey::Search:
        return sendKeySearch();
    }
}

void Navigation::sendKeyBack()
{
    // Each press undoes one layer. With both windows shown, the first press closes `win2`, the
    // second `win`, and the third acts on the page. MainPage has nothing behind it, so there the
    // menu opens.
    if (app.web.isOpen())
        app.web.goBack();
    else if (shell.windows.win2.isShown())
        shell.windows.closeWin2();
    else if (shell.windows.win.isShown())
        shell.windows.closeWin();
    else if (shell.pageSwitch.isShown(PageId::MainPage))
        sendKeyMenu();
    else
        goBackFrom(shell.pageSwitch.curPage, app);
}

void Navigation::sendKeyMenu()
{
    shell.sideMenu.showMenu();
}

// Without a back key, swipes work the menu and the way back, so they turn no symptom or rating
// pages.
void Navigation::svL()
{
    if (shell.platform.device.hasBackKey())
        turnPage(app, Qt::LeftEdge);
    else
        shell.sideMenu.hideMenu();
}

void Navigation::svR()
{
    if (shell.platform.device.hasBackKey())
        turnPage(app, Qt::RightEdge);
    else if (shell.pageSwitch.isShown(PageId::MainPage))
        shell.sideMenu.menuShowed = true;
    else
        sendKeyBack();
}
