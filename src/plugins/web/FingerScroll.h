#pragma once

#include "platform/WebEngine.h"

#include <QMouseEvent>
#include <QPointer>

class QWebEnginePage;

/// Lets the mouse work a page as a finger works one on a phone, with the feel of the app's own
/// pages: a drag moves the page, which glides on once let go, and selects and clicks nothing. So
/// the press waits, and reaches the page only once it has ended as a tap.
class FingerScroll {
public:
    /// `tapped` hears of each tap that reaches the page.
    FingerScroll(QWebEnginePage& page, const WebEngine::Window& window, Action tapped);

    /// True for an event that the finger takes, and so keeps from the page.
    bool takes(QWidget& target, const QEvent& event);

private:
    void press(QWidget& target, const QMouseEvent& event);
    void move(QPointF position);
    bool release();
    void replayPress();
    bool step();
    void scrollBy(QPointF distance);

    QWebEnginePage& page;
    const QWidget& window;
    WebEngine::Animate animate;
    Action tapped;
    QObject frames; ///< Ends the frames of a motion with this object.

    std::unique_ptr<QMouseEvent> heldPress;
    QPointer<QWidget> pressTarget;
    bool isReplaying = false;
    bool isDown = false;
    bool isDrag = false;   ///< The press under way has gone too far to be a tap.
    bool isMoving = false; ///< Frames run, for the finger or a glide.
    QPointF start;         ///< The pointer's place on the screen at the press...
    QPointF pointer;       ///< ...now...
    QPointF followed;      ///< ...and when the page last followed it.
    QPointF speed;         ///< Of the page, in pixels a frame.
    QPointF travel;        ///< Of the page, in all, of which the fractions are still to go.
};
