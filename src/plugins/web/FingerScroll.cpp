#include "plugins/web/FingerScroll.h"

#include "platform/Inertia.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWidget>

FingerScroll::FingerScroll(QWebEnginePage& page, const WebEngine::Window& window, Action tapped)
    : page(page), window(window.widget), animate(window.animate), tapped(std::move(tapped))
{
}

bool FingerScroll::takes(QWidget& target, const QEvent& event)
{
    if (event.type() == QEvent::Wheel && !isDown)
        speed = {}; // The wheel takes over from a glide.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
    if (!mouse || isReplaying)
        return false;
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mouse->button() != Qt::LeftButton)
            return false;
        press(target, *mouse);
        return true;
    case QEvent::MouseMove:
        if (isDown)
            move(mouse->globalPosition());
        return isDown;
    case QEvent::MouseButtonRelease:
        return mouse->button() == Qt::LeftButton && isDown && release();
    default:
        return false;
    }
}

void FingerScroll::press(QWidget& target, const QMouseEvent& event)
{
    heldPress.reset(event.clone());
    pressTarget = &target;
    isDown = true;
    isDrag = false;
    start = pointer = followed = event.globalPosition();
    speed = {};
    if (!std::exchange(isMoving, true))
        animate(frames, [this] { return step(); });
}

void FingerScroll::move(QPointF position)
{
    pointer = position;
    isDrag = isDrag || inertia::isDrag(pointer - start, window.width());
}

/// True when the release ends a drag, which the page is not to hear of.
bool FingerScroll::release()
{
    isDown = false;
    if (isDrag)
        return true;
    speed = {};
    replayPress();
    tapped();
    return false;
}

void FingerScroll::replayPress()
{
    const std::unique_ptr<QMouseEvent> press = std::move(heldPress);
    if (!press || !pressTarget)
        return;
    isReplaying = true;
    QCoreApplication::sendEvent(pressTarget, press.get());
    isReplaying = false;
}

/// The page follows the finger while it is down, and glides on once it is let go.
bool FingerScroll::step()
{
    if (isDown) {
        speed = followed - pointer;
        followed = pointer;
    } else {
        speed = inertia::slowed(speed);
    }
    scrollBy(speed);
    isMoving = isDown || !speed.isNull();
    return isMoving;
}

/// By whole pixels, keeping the fractions for later. The page stops at its ends of its own accord.
void FingerScroll::scrollBy(QPointF distance)
{
    const QPoint before = travel.toPoint();
    travel += distance;
    const QPoint whole = travel.toPoint() - before;
    if (!whole.isNull())
        page.runJavaScript(QString("scrollBy({left: %1, top: %2, behavior: 'instant'})")
                               .arg(whole.x())
                               .arg(whole.y()),
                           QWebEngineScript::ApplicationWorld);
}
