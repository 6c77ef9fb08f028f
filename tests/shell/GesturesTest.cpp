/*
 * Drives presses, drags, wheel turns and keys through the app and checks what they become: a
 * click, a scroll, a swipe, or the opening and closing of the menu or a window. The fixture's
 * click counter shows whether a gesture also reached a button, and the scroll offset whether it
 * moved the page. Some tests compare screenshots, because the page is at times shown as a stored
 * picture. Effects take simulated time, so most checks follow settle() or advance().
 */
#include "pages/Page.h"
#include "support/AppTest.h"

namespace {

/// On a long page of buttons.
class Gesturing : public AppTest {
protected:
    void SetUp() override
    {
        start();
        // This page opens empty, so the content is made here. The scroller is set up last, when
        // the forty rows that make the page long exist.
        open(PageId(47));
        Page page(shell());
        page.input("text", {}).setText("typed");
        for (int row = 0; row < 40; ++row)
            page.button(QString("Row %1").arg(row), [this] { ++clicks; }, {.name = "row"});
        shell().scroller.initScroll();
    }

    qreal offset() { return shell().scroller.scrollR.y(); }
    bool isMenuOpen() { return shell().sideMenu.openness() == 1; }
    QPointF onFirstRow() { return named("row").mapToScene(200, 10); }

    /// Without the scroll bar, and beyond the reach of rounding.
    int differingPixels(const QImage& one, const QImage& other)
    {
        // The loops follow the size of the first picture, so the second must be at least as large.
        int count = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width() - 15; ++x)
                count += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > 4;
        return count;
    }

    QImage screen() { return stage().grab().toImage(); }

    int clicks = 0;
};

TEST_F(Gesturing, AWobbleClicksAndADragScrollsInstead)
{
    // A move of 4 still counts as a click. One of 12 scrolls by its full length, including the
    // part made before it was recognised as a drag.
    drag(onFirstRow(), onFirstRow() + QPointF(4, 0));
    EXPECT_EQ(clicks, 1);
    drag(onFirstRow(), onFirstRow() - QPointF(0, 12));
    settle();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(offset(), 12);
}

TEST_F(Gesturing, AFlickGlidesOnAndThePageNeverLeavesItsBounds)
{
    finger().press({200, 500});
    finger().moveTo({200, 440});
    // The drag takes effect with some delay. Releasing as soon as the page has moved keeps the
    // finger's speed, which a longer wait would lose.
    while (offset() == 0)
        advance(1ms);
    finger().release();
    advance(1s);
    // The finger covers 60, and the glide adds five times as much, so the page ends near 360.
    EXPECT_NEAR(offset(), 60 + 5 * 60, 6);

    finger().turnWheel(-100);
    advance(2s);
    // 100 notches ask for more than the page has, so it stops where the end of the content meets
    // the end of the visible area.
    EXPECT_NEAR(offset(), shell().scroller.contH - shell().layout.contMaxH, 1);
    finger().turnWheel(100);
    advance(2s);
    EXPECT_EQ(offset(), 0);
}

TEST_F(Gesturing, TheSmallStepsOfATouchpadAddUp)
{
    for (int step = 0; step < 10; ++step) {
        shell().gestures.turnWheel({0, -3});
        advance(17ms);
    }
    EXPECT_EQ(offset(), 30);
}

TEST_F(Gesturing, AnEmptyPageStandsStillAndItsBarsHaveAPlace)
{
    // Opening the page again discards the rows from SetUp, which leaves nothing to scroll.
    open(PageId(47));
    drag({300, 500}, {250, 100});

    EXPECT_EQ(shell().scroller.scrollR.topLeft(), QPointF());
    for (const Node* bar : shell().layers.scrolling.nodes()) {
        // The sum is finite only if both edges are, so one check finds a bad division in either
        // direction.
        EXPECT_TRUE(std::isfinite(bar->right() + bar->bottom()));
        EXPECT_EQ(bar->alpha(), 0);
    }
}

TEST_F(Gesturing, TheDraggedPictureEqualsTheLivePageAlsoAfterAChange)
{
    finger().press({200, 500});
    finger().moveTo({200, 487});
    // The finger is still down, which keeps the page in its dragged state, where a picture stands
    // in for the hidden content.
    settle();
    ASSERT_EQ(shell().content.effectiveOpacity(), 0) << "the cache is not in use";
    const QImage unchanged = screen();
    named<Button>("row").setText("Changed");
    const QImage cached = screen();

    // Shows the live page at the same offset, for comparison with the cached picture. The second
    // check makes sure that the new text was visible at all.
    shell().scroller.viewport.setCached(false);

    EXPECT_EQ(differingPixels(cached, screen()), 0);
    EXPECT_GT(differingPixels(unchanged, screen()), 0);
}

TEST_F(Gesturing, OnlyALongAndMostlySidewaysMoveIsASwipe)
{
    QString swipes;
    shell().gestures.swipedLeft.connect([&] { swipes += 'L'; });
    shell().gestures.swipedRight.connect([&] { swipes += 'R'; });

    // Of the four moves, the second is too short and the third too steep. 81 is enough where 80 is
    // not.
    for (const QPointF travel : {QPointF(-120, 0), {-80, 0}, {-120, -130}, {81, 20}})
        drag({200, 400}, QPointF(200, 400) + travel);

    EXPECT_EQ(swipes, "LR");
    EXPECT_EQ(clicks, 0);
}

TEST_F(Gesturing, TheMenuIsPulledFromTheEdgeAndClosedByASwipeOrATapBesideIt)
{
    const Action closers[] = {[this] {
                                  drag({250, 600}, {100, 600});
                              },
                              [this] {
                                  finger().tap({390, 400});
                              }};
    for (const Action& close : closers) {
        // Starts near the edge and goes 90 across and 100 up. The menu opens all the same, and the
        // offset checked below shows that the upward part did not scroll the page.
        drag({30, 400}, {120, 300});
        settle();
        EXPECT_TRUE(isMenuOpen());
        EXPECT_FALSE(shell().content.isVisible());
        close();
        settle();
        EXPECT_EQ(shell().sideMenu.openness(), 0);
        EXPECT_TRUE(shell().content.isVisible());
    }
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(clicks, 0);

    // Sets the current page without opening it, which is enough to refuse the same pull.
    shell().pageSwitch.curPage = PageId::GameQstPage;
    drag({30, 400}, {120, 400});
    settle();
    EXPECT_FALSE(isMenuOpen());
}

TEST_F(Gesturing, TheBlurBehindTheMenuIsThePageAsItWasWhenTheMenuCameOut)
{
    // Each call flips the menu, so the calls below alternate between out and in. Adding or
    // removing one would turn round the meaning of those after it.
    const auto toggleMenu = [this] {
        finger().key(Qt::Key_Menu);
        settle();
        return screen();
    };
    const QImage first = toggleMenu();
    toggleMenu();
    EXPECT_EQ(differingPixels(first, toggleMenu()), 0);

    named<Button>("row").setText("Changed and much longer");
    EXPECT_EQ(differingPixels(first, screen()), 0) << "the change shows while the menu is out";
    toggleMenu();
    EXPECT_GT(differingPixels(first, toggleMenu()), 0) << "the menu came out over an old page";

    toggleMenu();
    // Moves the page while the menu is in; the text stays the same, so a difference can come only
    // from the offset.
    shell().scroller.setOffset({0, 100});
    const QImage scrolled = toggleMenu();
    toggleMenu();
    shell().scroller.setOffset({0, 0});
    EXPECT_GT(differingPixels(scrolled, toggleMenu()), 0) << "the menu came out over an old place";
}

TEST_F(Gesturing, AWindowHoldsThePageStillAndClosesOnATapOutsideItsPanel)
{
    shell().scroller.setOffset({0, 300});
    shell().windows.showText(QString("Text"));
    settle();
    // These three gestures land on the window's panel or turn the wheel over it, and neither close
    // it nor scroll the page.
    drag({200, 100}, {200, 70});
    finger().turnWheel(-1);
    finger().tap({200, 100});
    settle();
    EXPECT_TRUE(sees("Text"));
    EXPECT_EQ(offset(), 300);

    finger().tap({200, 500});
    settle();
    EXPECT_EQ(find("window2"), nullptr);
    // The tap that closes the window is used up by it and does not reach a row underneath.
    EXPECT_EQ(clicks, 0);
}

TEST_F(Gesturing, ASecondTapLiftsAnInputAboveTheKeyboard)
{
    Input& input = named<Input>("text");
    input.setY(500);
    // At its new place the input overlaps the rows, so it must be on top to receive the taps.
    input.raise();

    tap(input);
    EXPECT_EQ(offset(), 0);
    tap(input);
    // The first tap leaves the page alone; the second scrolls it until the input stands at 0.6 *
    // 666 = 399.6.
    EXPECT_NEAR(input.scenePos().y(), 0.6 * 666, 1);
}

} // namespace
