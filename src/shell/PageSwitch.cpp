/*
 * Joins two independent events, the end of the fade-out and the arrival of the data, and requests
 * the new page at whichever comes last. hideContent() resets both flags and starts the watchdog,
 * step() reports the fade and setLoadedData() the data. The builder brackets its work with
 * beginBuild() and endBuild(), which stop the watchdog, restore the scroll and start the fade-in.
 */
#include "shell/PageSwitch.h"

#include "platform/Logs.h"
#include "shell/Scroller.h"

namespace {

constexpr qreal fadeStep = 0.1;

bool keepsItsScroll(PageId page)
{
    using enum PageId;
    return isOneOf(page, {MainPage, TournsPage, QstBasePage, QstBaseThmPage, AcrTasksThmLimPage,
                          AcrTestsAllThmLimPage});
}

} // namespace

PageSwitch::PageSwitch(Clock& clock, Scroller& scroller, Logs& logs)
    : scroller(scroller), logs(logs),
      animationTimer(clock, 5s, Timer::Once, [this] { cancelAnimationByTime(); })
{
}

void PageSwitch::hideContent(PageId page, Await await)
{
    if (isHeldAgainst(page))
        return;
    // Stored under the page being left, and used up by endBuild() the next time that page is
    // built.
    if (keepsItsScroll(curPage))
        pageScrolls[curPage] = scroller.scrollR.y();
    animationTimer.start();
    animationComplete = false;
    animType = Fade::Out;
    nextPage = page;
    loadedData.clear();
    dataComplete = await == Await::Nothing;
}

void PageSwitch::openWith(PageId page, const QString& data)
{
    hideContent(page, Await::Data);
    setLoadedData(data);
}

void PageSwitch::setLoadedData(const QString& data)
{
    if (dataComplete)
        return;
    loadedData = data;
    dataComplete = true;
    tryFormPage();
}

void PageSwitch::offerTo(PageId page, const QString& data)
{
    if (nextPage == page)
        setLoadedData(data);
}

void PageSwitch::redirectTo(PageId page, const QString& data)
{
    if (isHeldAgainst(page))
        return;
    if (std::exchange(nextPage, page) != page)
        dataComplete = false; // What the switch holds was meant for another page.
    setLoadedData(data);
}

void PageSwitch::buildAtOnce(PageId page)
{
    if (isHeldAgainst(page))
        return;
    buildRequested(page);
}

void PageSwitch::tryFormPage()
{
    if (animationComplete && dataComplete)
        buildRequested(nextPage);
}

void PageSwitch::cancelAnimation()
{
    // A page that has faded out and waits for data has no fade running either; its opacity tells
    // it from a page at rest.
    if (isHeld() || (animType == Fade::None && scroller.content.alpha() == 1))
        return;
    logs.traceE("cancel animation");
    animationTimer.stop();
    loadedData.clear();
    // With both flags down, data that comes late is kept but builds nothing.
    dataComplete = animationComplete = false;
    showContent();
    cancelled();
}

void PageSwitch::cancelAnimationByTime()
{
    cancelAnimation();
    timedOut();
}

void PageSwitch::beginBuild(PageId page)
{
    animationTimer.stop();
    if (page == reserved)
        release();
    scroller.setOffset({});
    curPage = page;
    building(page);
}

void PageSwitch::endBuild()
{
    scroller.initScroll();
    scroller.setOffset({0, std::exchange(pageScrolls[curPage], 0)});
    prevPage = curPage;
    // beginBuild() stopped the timer, so a running one belongs to a new switch, whose data and
    // fade-out must be kept.
    if (isSwitching()) // The page has opened another while it was being built.
        return;
    loadedData.clear();
    dataComplete = false;
    showContent();
}

bool PageSwitch::step()
{
    if (animType == Fade::None)
        return false;
    if (scroller.content.fadeTowards(animType == Fade::In ? 1 : 0, fadeStep))
        return true;
    // The fade is cleared before the page is formed, because the build may set the next one, which
    // a later reset would wipe out.
    if (std::exchange(animType, Fade::None) == Fade::Out) {
        animationComplete = true;
        tryFormPage();
    }
    return true;
}
