/*
 * Sends taps, drags and keys through the stage and checks which nodes or signals respond. Boxes
 * made by addBox append their name to one shared list when clicked, so the order of that list is
 * the order in which the click travelled. A last test hands a link to the system browser and
 * expects a refusal.
 */
#include "support/StageTest.h"
#include "platform/SystemBrowser.h"

#include <QKeyEvent>

namespace {

class Pointer : public StageTest {
protected:
    Node& addBox(Node& parent, const QString& name, const QRectF& area)
    {
        Node& box = parent.add();
        box.fillRect({{}, area.size()}, 0);
        box.setPos(area.topLeft());
        box.onClick([this, name] { clicks << name; });
        return box;
    }

    // Returns the names recorded so far and empties the list in the same step, so the next tap
    // starts from nothing.
    QStringList clicksAt(QPointF point)
    {
        finger.tap(point);
        return std::exchange(clicks, {});
    }

    QStringList clicks;
};

TEST_F(Pointer, AClickReachesTheTopmostNodeAndThenItsAncestors)
{
    Node& card = addBox(root, "card", {0, 0, 100, 100});
    Node& lower = addBox(card, "lower", {0, 0, 50, 50});
    Node& upper = addBox(card, "upper", {0, 0, 50, 50});

    // An alpha of 0 does not take a node out of hit testing, so upper still wins over lower.
    upper.setAlpha(0);
    EXPECT_THAT(clicksAt({40, 40}), ElementsAre("upper", "card"));
    lower.raise();
    EXPECT_THAT(clicksAt({40, 40}), ElementsAre("lower", "card"));
    lower.hide();
    upper.setTakesPointer(false);
    EXPECT_THAT(clicksAt({40, 40}), ElementsAre("card"));
    // The clip ends at 30, so a tap at 40 misses the card although its own area reaches 100.
    card.setClip({0, 0, 30, 30});
    EXPECT_THAT(clicksAt({40, 40}), IsEmpty());
}

TEST_F(Pointer, AReleaseOnAnotherNodeIsNoClick)
{
    addBox(root, "left", {0, 0, 50, 50});
    addBox(root, "right", {50, 0, 50, 50});

    finger.press({40, 10});
    finger.moveTo({60, 10});
    finger.release();

    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Pointer, ANodeMayGoWhileItIsPressedOrClicked)
{
    Node& card = addBox(root, "card", {0, 0, 100, 100});
    Node& doomed = addBox(card, "doomed", {0, 0, 50, 50});
    finger.press({10, 10});
    doomed.removeElem();
    // Time moves on between the removal and the release, so the release comes when the pressed
    // node is already gone.
    clock.advance(20ms);
    finger.release();
    EXPECT_THAT(clicks, IsEmpty());

    // This handler joins the recording one from addBox instead of replacing it, and the card still
    // gets its click after being removed.
    addBox(card, "close", {0, 0, 50, 50}).onClick([&] { card.removeElem(); });
    EXPECT_THAT(clicksAt({10, 10}), ElementsAre("close", "card"));
    clock.advance(20ms);
    EXPECT_THAT(clicksAt({10, 10}), IsEmpty());
}

TEST_F(Pointer, DeviceKeysAreReportedOncePerPress)
{
    std::vector<DeviceKey> keys;
    stage.keyPressed.connect([&](DeviceKey key) { keys.push_back(key); });

    for (const int key : {Qt::Key_Escape, Qt::Key_A, Qt::Key_F10})
        finger.key(key);
    // The last argument marks the event as an auto-repeat, which must add no second Menu.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F10, {}, {}, true);
    QCoreApplication::sendEvent(&stage, &repeat);

    EXPECT_THAT(keys, ElementsAre(DeviceKey::Back, DeviceKey::Menu));
}

using HandOver = StageTest;

/// The tests' display has no system browser, as a device may have none.
TEST_F(HandOver, WithoutASystemBrowserTheFailureIsLoggedAndTheAppStaysInFront)
{
    SystemBrowser browser(PACKAGE_DIR, stage, guard, clock, logs);
    bool isInBackground = false;
    stage.deactivated.connect([&] { isInBackground = true; });

    EXPECT_FALSE(browser.openOutside(QUrl("https://med.example/a?b=c")));
    EXPECT_FALSE(isInBackground);
    EXPECT_THAT(eventLog, ElementsAre("no system browser opened https://med.example/a?b=c"));
}

} // namespace
