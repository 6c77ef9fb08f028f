/*
 * Turns gestures into Qt events sent straight to the stage, each handled before the call returns.
 * The place and the held buttons are remembered between calls, so a move after press() is a drag
 * until release().
 */
#include "kit/Finger.h"

#include "platform/Stage.h"

#include <QCoreApplication>
#include <QMouseEvent>

void Finger::press(QPointF point)
{
    moveTo(point);
    // Set before sending, because Qt counts the pressed button among the held ones in a press but
    // not in a release.
    held = Qt::LeftButton;
    send(QEvent::MouseButtonPress, Qt::LeftButton);
}

void Finger::moveTo(QPointF point)
{
    place = point;
    send(QEvent::MouseMove, Qt::NoButton);
}

void Finger::release()
{
    held = Qt::NoButton;
    send(QEvent::MouseButtonRelease, Qt::LeftButton);
}

void Finger::tap(QPointF point)
{
    press(point);
    release();
}

void Finger::turnWheel(int notches)
{
    QWheelEvent event(place, place, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, held, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(stage.viewport(), &event);
}

void Finger::key(int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&stage, &event);
    }
}

void Finger::type(const QString& text)
{
    // Going by code points keeps a character outside the basic plane in one key press instead of
    // two surrogate halves.
    for (const char32_t letter : text.toUcs4())
        key(Qt::Key_unknown, QString::fromUcs4(&letter, 1));
}

void Finger::send(int eventType, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::Type(eventType), place, stage.mapToGlobal(place), button, held, {});
    QCoreApplication::sendEvent(stage.viewport(), &event);
}
