/*
 * Turns Qt's window, mouse, wheel and key events into the stage's signals and into calls on the
 * pointer router, with the event handlers raising them inside `guard.run`. A left press finds its
 * target and records in `isEditing` and `isSelecting` whether it belongs to a text editor. The
 * moves and the release that follow read those flags to decide whether Qt's own handling sees them
 * too, and whether `released` is raised. `inBackground` changes in one place only, so `activated`
 * and `deactivated` alternate whatever the cause.
 */
#include "platform/Stage.h"

#include "platform/Guard.h"
#include "platform/TextEditor.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QTimer>

namespace {

std::optional<DeviceKey> deviceKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        return DeviceKey::Back;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        return DeviceKey::Menu;
    case Qt::Key_Search:
        return DeviceKey::Search;
    default:
        return std::nullopt;
    }
}

// The second press of a quick pair arrives as a double click, so both types count: two fast clicks
// of the mouse's back button give Back twice.
std::optional<DeviceKey> deviceKeyOf(const QEvent& event)
{
    if (event.type() == QEvent::KeyPress)
        return deviceKeyOf(static_cast<const QKeyEvent&>(event).key());
    const bool isPress =
        event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (isPress && static_cast<const QMouseEvent&>(event).button() == Qt::BackButton)
        return DeviceKey::Back;
    return std::nullopt;
}

} // namespace

Stage::Stage(Guard& guard, QSize size) : guard(guard), rootNode(new Node), router(*rootNode)
{
    setScene(new QGraphicsScene(this));
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene()->addItem(rootNode);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // follow what lies under the pointer.
    viewport()->setMouseTracking(true);
    // The scene is as large as the view and starts at its top left corner, so that event positions
    // can go to the router as they are. `resizeEvent` keeps this up.
    setSceneRect({{}, size});
    resize(size);
}

bool Stage::viewportEvent(QEvent* event)
{
    const bool handled = QGraphicsView::viewportEvent(event);
    // From the event loop, since the frame goes to the screen after its paint.
    if (event->type() == QEvent::Paint && !std::exchange(hasPainted, true))
        QTimer::singleShot(0, this, [this] { guard.run([this] { firstFrameShown(); }); });
    return handled;
}

bool Stage::handOverTo(const QUrl& address)
{
    const bool isOpened = QDesktopServices::openUrl(address);
    if (isOpened)
        setInBackground(true);
    return isOpened;
}

// An auto-repeated device key raises nothing but still returns true, so that callers do not pass
// it on as ordinary input.
bool Stage::takeDeviceKey(const QEvent& event)
{
    const std::optional<DeviceKey> key = deviceKeyOf(event);
    const bool isRepeat =
        event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).isAutoRepeat();
    if (key && !isRepeat) // Held down, the key would make the menu flutter.
        guard.run([&] { keyPressed(*key); });
    return key.has_value();
}

bool Stage::takeViewInput(const QEvent& event)
{
    if (takeDeviceKey(event))
        return true;
    // From the event loop, since what the return sets off may close the view being pressed.
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick)
        QTimer::singleShot(0, this, [this] { guard.run([this] { setInBackground(false); }); });
    return false;
}

void Stage::mousePressEvent(QMouseEvent* event)
{
    if (!takeDeviceKey(*event) && event->button() == Qt::LeftButton)
        guard.run([&] { press(*event); });
}

void Stage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so it must start a press like any other, or the
    // release after it would have none to end.
    mousePressEvent(event);
}

void Stage::press(QMouseEvent& event)
{
    setInBackground(false);
    Node* target = router.targetAt(event.position());
    TextEditor* focused = focusedEditor();
    // The first press on an unfocused editor sets only `isEditing`, and `pressed` is raised. A
    // press on the editor that already has the focus sets both, and `pressed` and `released` are
    // withheld.
    isEditing = dynamic_cast<TextEditor*>(target) != nullptr;
    isSelecting = isEditing && target == focused;
    // A press on the frame around the focused editor leaves it focused.
    if (focused && !(target && focused->parentNode()->isAncestorOf(target)))
        focused->blur();

    router.press(event.position());
    if (!isSelecting)
        pressed();
    // The event goes on in its own kind, since a double click in an editor selects a word where a
    // press only places the cursor.
    if (isEditing && event.type() == QEvent::MouseButtonDblClick)
        QGraphicsView::mouseDoubleClickEvent(&event);
    else if (isEditing)
        QGraphicsView::mousePressEvent(&event);
}

void Stage::mouseMoveEvent(QMouseEvent* event)
{
    guard.run([&] { router.move(event->position()); });
    if (isEditing)
        QGraphicsView::mouseMoveEvent(event);
    // Comes after `router.move`, because the shape is chosen from the position that the router
    // holds.
    updateCursor();
}

void Stage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt's handling gets the release only if it was given the press, and the flag is down again
    // before any handler runs.
    if (std::exchange(isEditing, false))
        QGraphicsView::mouseReleaseEvent(event);
    guard.run([&] {
        router.release(event->position(), [this] {
            if (!std::exchange(isSelecting, false))
                released();
        });
    });
}

void Stage::leaveEvent(QEvent*)
{
    guard.run([this] { router.leave(); });
}

void Stage::wheelEvent(QWheelEvent* event)
{
    constexpr qreal pixelsPerAngleUnit = 0.75;
    // Touchpads may give pixels, which are used as they are; a wheel gives only angles, where a
    // usual notch of 120 becomes 90 pixels.
    const QPointF distance = event->pixelDelta().isNull()
                                 ? QPointF(event->angleDelta()) * pixelsPerAngleUnit
                                 : QPointF(event->pixelDelta());
    guard.run([&] { wheeled(distance); });
}

void Stage::keyPressEvent(QKeyEvent* event)
{
    if (!takeDeviceKey(*event))
        QGraphicsView::keyPressEvent(event);
}

void Stage::keyReleaseEvent(QKeyEvent* event)
{
    QGraphicsView::keyReleaseEvent(event);
    if (TextEditor* editor = focusedEditor())
        guard.run([&] { editor->keyReleased(event->key()); });
}

void Stage::resizeEvent(QResizeEvent* event)
{
    setSceneRect(rect());
    QGraphicsView::resizeEvent(event);
    guard.run([this] { resized(); });
}

void Stage::changeEvent(QEvent* event)
{
    // Losing activation alone changes nothing: a window left open behind another still counts as
    // in the foreground.
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        guard.run([this] { setInBackground(isMinimized()); });
    else if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isMinimized())
        guard.run([this] { setInBackground(false); });
}

void Stage::closeEvent(QCloseEvent*)
{
    // Handlers are told but have no say, since the event stays accepted and the window closes.
    guard.run([this] { closing(); });
}

TextEditor* Stage::focusedEditor() const
{
    // The scene's focus is on the proxy inside an editor, so the editor is the focused item's
    // parent.
    const QGraphicsItem* item = scene()->focusItem();
    return item ? dynamic_cast<TextEditor*>(item->parentItem()) : nullptr;
}

void Stage::updateCursor()
{
    const Node* target = router.targetAt(pointer());
    Qt::CursorShape shape = isClickable(target) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (dynamic_cast<const TextEditor*>(target))
        shape = Qt::IBeamCursor;
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

void Stage::setInBackground(bool background)
{
    // The new state is stored before the signal goes out, so a handler that sets the same state
    // again raises nothing more.
    if (std::exchange(inBackground, background) != background)
        (background ? deactivated : activated)();
}
