#pragma once

#include "platform/Timer.h"
#include "shell/PageId.h"

class Logs;
class Scroller;

/// Whether a page is built from data that has yet to be handed over.
enum class Await { Data, Nothing };

/// Every change of page: the old page fades out while the new one's data is fetched, and the new
/// page is built once both have happened. A watchdog cancels a switch whose data never comes.
class PageSwitch {
public:
    PageSwitch(Clock& clock, Scroller& scroller, Logs& logs);

    void hideContent(PageId page, Await await = Await::Nothing);
    /// Opens a page whose data is at hand.
    void openWith(PageId page, const QString& data);

    /// Hands data to whatever page is awaited; the first data of a switch wins. While no switch
    /// runs it rebuilds `nextPage` at once.
    void setLoadedData(const QString& data);
    /// Hands the data over only while `page` is the one awaited.
    void offerTo(PageId page, const QString& data);
    /// Makes `page` the one awaited, whichever was, and hands it the data.
    void redirectTo(PageId page, const QString& data);
    /// Builds a page with no fade-out and no watchdog.
    void buildAtOnce(PageId page);
    /// Brings the old page back, if a switch or a fade is under way.
    void cancelAnimation();

    /// Keeps the way clear for a page that opens by itself a moment from now, such as the end of
    /// a game. While it is reserved the features start no switch that waits for the host, whose
    /// answer could come after the page and take its place; once `openWith` has set it on its
    /// way, no other switch, build, redirect or cancel stops it. Its build ends the reservation.
    void reserve(PageId page) { reserved = page; }
    void release() { reserved = PageId::None; }
    bool isReserved() const { return reserved != PageId::None; }

    /// The page builder's two calls around each build.
    void beginBuild(PageId page);
    void endBuild();
    bool step();

    bool isShown(PageId page) const { return curPage == page; }
    bool isSwitching() const { return animationTimer.isRunning(); }
    /// False while a page fades out or in. A tap at such a time is most likely the second half of
    /// a double tap, so it must not make a choice that cannot be taken back.
    bool isAtRest() const { return animType == Fade::None && !isSwitching(); }
    bool awaitsData() const { return isSwitching() && !dataComplete; }
    /// The page that is on its way, or else the one shown. `nextPage` outlasts a cancelled switch.
    PageId destination() const { return isSwitching() ? nextPage : curPage; }

    PageId curPage = PageId::MainPage;
    PageId nextPage = PageId::MainPage;
    PageId prevPage = PageId::None;
    QString loadedData;

    Signal<PageId> buildRequested;
    /// The old page is gone and this one is about to be built.
    Signal<PageId> building;
    Signal<> cancelled;
    Signal<> timedOut;

private:
    enum class Fade { None, In, Out };

    /// The reserved page is on its way.
    bool isHeld() const { return isReserved() && nextPage == reserved && !animationComplete; }
    bool isHeldAgainst(PageId page) const { return isHeld() && page != reserved; }
    void tryFormPage();
    void showContent() { animType = Fade::In; }
    void cancelAnimationByTime();

    Scroller& scroller;
    Logs& logs;
    Timer animationTimer;
    Fade animType = Fade::None;
    bool animationComplete = false;
    bool dataComplete = false;
    std::map<PageId, qreal> pageScrolls;
    PageId reserved = PageId::None;
};
