#pragma once

#include "platform/Clock.h"

#include <QWidget>

/// A few labelled seconds in place of an advertisement. It covers the window and takes all input,
/// pauses while the window is minimised, and deletes itself. The cross and the back key end it
/// early.
class PlaceholderVideo final : public QWidget {
public:
    using EndHandler = std::function<void(bool wasWatched)>;
    static constexpr Millis length = 5s;

    PlaceholderVideo(QWidget& window, Clock& clock, const QString& language, EndHandler onEnd);

private:
    bool step();
    void end();
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void paintDial(QPainter& painter) const;
    qreal scale() const;

    Clock& clock;
    bool isRussian;
    EndHandler onEnd; ///< Empty once it has ended.
    Millis lastStep;
    Millis watched = 0ms;
};
