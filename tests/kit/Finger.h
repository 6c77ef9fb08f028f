#pragma once

#include <QPointF>
#include <QString>

class Stage;

/// Works a stage through the same events that a mouse and a keyboard send.
class Finger {
public:
    explicit Finger(Stage& stage) : stage(stage) {}

    void press(QPointF point);
    void moveTo(QPointF point);
    void release();
    void tap(QPointF point);
    void turnWheel(int notches);
    /// Presses and releases a Qt::Key.
    void key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);

private:
    void send(int eventType, Qt::MouseButton button);

    Stage& stage;
    QPointF place;
    Qt::MouseButtons held;
};
