/*
 * Times the frames that a phone paints while its page is dragged or faded, its menu slides or
 * confetti falls. A Motion starts a signed-in phone of one size, and a move such as drag opens its
 * page and fills frames with at least 600 samples. plainCopy then measures the floor from the page
 * that the move has left, so the move has to come first. addFrameFigures registers these
 * measurements, and a new Motion is made when one runs.
 */
#include "Figure.h"
#include "HeavyPages.h"
#include "Samples.h"
#include "Screen.h"

#include "platform/Snapshot.h"

#include <QCoreApplication>

namespace {

constexpr int framesTimed = 600;

struct Resolution {
    QSize size;
    double limit; ///< Milliseconds for the 99th percentile of the frames.
};

constexpr Resolution displays[] = {{{400, 666}, 4}, {{1080, 1920}, 16}};

/// A phone whose frames are timed while something moves on it.
class Motion {
public:
    // screen needs a phone that has started, so started() runs inside the initializer; this relies
    // on phone being declared before screen.
    explicit Motion(QSize size) : screen(started(size)) {}

    void drag();
    void fade();
    void slideMenu();
    void dropConfetti();
    /// The floor: the background and a picture of the page, copied to a buffer.
    double plainCopy();

    Samples frames;

private:
    Phone& started(QSize size);
    void show(const HeavyPage& page);
    void timeFrame();
    void timeFramesWhile(const std::function<bool()>& isMoving);

    Phone phone;
    Screen screen;
};

Phone& Motion::started(QSize size)
{
    phone.options.size = size;
    phone.startSignedIn();
    return phone;
}

void Motion::show(const HeavyPage& page)
{
    page.open(phone);
    screen.settle();
    screen.expect(page.id);
}

void Motion::timeFrame()
{
    // A frame without a paint would count as a very fast one and pull the percentiles down, so it
    // ends the measurement.
    frames.time([this] {
        if (!screen.frame())
            throw std::runtime_error("a frame painted nothing");
    });
}

void Motion::timeFramesWhile(const std::function<bool()>& isMoving)
{
    // A menu at rest fails the test in slideMenu, so one frame has to pass before isMoving is
    // asked.
    do
        timeFrame();
    while (isMoving());
    screen.settle();
}

/// Strokes of two thirds of the screen in half a second, two down the page and two back.
void Motion::drag()
{
    constexpr int framesPerStroke = 30;
    show(HeavyPage::rating());
    const QPointF middle = phone.stage().rect().center();
    for (int stroke = 0; frames.count() < framesTimed; ++stroke) {
        // Strokes 0 and 1 start below the middle and go up, 2 and 3 the reverse. On a stage 600
        // high, reach is 200, so the finger goes from 200 below the middle to 200 above it in 30
        // steps of 13.3.
        const QPointF reach(0, phone.stage().height() / (stroke % 4 < 2 ? 3.0 : -3.0));
        phone.finger().press(middle + reach);
        for (int step = 1; step <= framesPerStroke; ++step) {
            phone.finger().moveTo(middle + reach - 2 * reach * step / framesPerStroke);
            timeFrame();
        }
        screen.settle(); // The finger comes to rest, so that no glide follows.
        phone.finger().release();
        screen.settle();
    }
}

/// Out and in again. The build between the two has figures of its own.
void Motion::fade()
{
    const HeavyPage page = HeavyPage::rating();
    show(page);
    PageSwitch& pageSwitch = phone.shell().pageSwitch;
    const Node& content = phone.shell().content;
    while (frames.count() < framesTimed) {
        pageSwitch.hideContent(page.id, Await::Data);
        timeFramesWhile([&] { return content.alpha() > 0; });
        pageSwitch.setLoadedData(page.data);
        // Deletes what deleteLater has queued here, between the timed frames, so that the cost
        // does not fall into one of them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        timeFramesWhile([&] { return content.alpha() < 1; });
    }
}

void Motion::slideMenu()
{
    show(HeavyPage::rating());
    const Node& menu = phone.shell().sideMenu.menu;
    while (frames.count() < framesTimed) {
        phone.finger().key(Qt::Key_Menu);
        // True while the menu lies across the left edge, whichever way it slides: a menu 300 wide
        // ends the loop at x = -300 and at x = 0.
        timeFramesWhile([&] { return menu.x() < 0 && menu.right() > 0; });
    }
}

void Motion::dropConfetti()
{
    show({.id = PageId::EndPage, .data = "1/1/120/5/9/First win//1,74-52/12/7,7/boris,anna"});
    phone.advance(8s); // Until the screen is full of it.
    while (frames.count() < framesTimed)
        timeFrame();
}

double Motion::plainCopy()
{
    Shell& shell = phone.shell();
    // The same format as the buffer, so that the copy needs no conversion.
    const QImage background =
        snapshot(shell.aBG, phone.stage().rect(), 1).convertToFormat(QImage::Format_RGB32);
    const QImage page = snapshot(shell.content, shell.scroller.scrollR, 1);
    QImage buffer(background.size(), QImage::Format_RGB32);
    const auto copy = [&] {
        QPainter painter(&buffer);
        painter.drawImage(0, 0, background);
        painter.drawImage(0, int(shell.layout.contentTop()), page);
    };
    return Samples::of(framesTimed, copy).median();
}

Figure measureFrames(const Resolution& display, void (Motion::*move)())
{
    Motion motion(display.size);
    (motion.*move)();
    const Samples& frames = motion.frames;
    // With 600 samples the 99th percentile is index 599 * 99 / 100 = 593, so the six slowest
    // frames do not count against the limit.
    return {frames.percentile(99), motion.plainCopy(), display.limit, frames.slowest()};
}

Figure measureTypicalDrag(const Resolution& display)
{
    Motion motion(display.size);
    motion.drag();
    const double floor = motion.plainCopy();
    // The limit follows the machine: a floor of 1.5 ms allows a median of 3 ms.
    return {motion.frames.median(), floor, 2 * floor};
}

} // namespace

void addFrameFigures()
{
    constexpr std::pair<const char*, void (Motion::*)()> moves[] = {
        {"drag", &Motion::drag},
        {"fade", &Motion::fade},
        {"menu", &Motion::slideMenu},
        {"confetti", &Motion::dropConfetti},
    };
    for (const Resolution& display : displays) {
        const std::string frameAt = " frame at " + std::to_string(display.size.width()) + " x "
                                    + std::to_string(display.size.height());
        addFigure("drag" + frameAt + ", median", std::bind_front(measureTypicalDrag, display));
        for (const auto& [name, move] : moves)
            addFigure(name + frameAt + ", 99th percentile",
                      std::bind_front(measureFrames, display, move));
    }
}
