#include "platform/PlaceholderVideo.h"

#include "platform/TextFormat.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

struct Wording {
    const char* title;
    const char* explanation;
};

constexpr Wording english{
    "Placeholder video", "No advertising service is connected.\nWatch to the end for your reward."};
constexpr Wording russian{"Видео-заглушка",
                          "Рекламный сервис не подключён.\nДосмотрите до конца ради награды."};

// Places on a screen of this width.
constexpr qreal designWidth = 400;
constexpr QRectF crossArea(344, 0, 56, 56);
constexpr QRectF titleArea(20, 130, 360, 50);
constexpr QRectF dialArea(130, 220, 140, 140);
constexpr QRectF explanationArea(20, 390, 360, 70);

constexpr QRgb backgroundColor = 0x002626;
constexpr QRgb trackColor = 0x008080;
constexpr QRgb progressColor = 0xFF9C00;

void paintText(QPainter& painter, const QRectF& area, int pixelSize, const QString& text)
{
    QFont font(loadAppFont());
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace

PlaceholderVideo::PlaceholderVideo(QWidget& window, Clock& clock, const QString& language,
                                   EndHandler onEnd)
    : QWidget(&window), clock(clock), isRussian(language == "ru"), onEnd(std::move(onEnd)),
      lastStep(clock.elapsed())
{
    setObjectName("video");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(window.rect());
    show();
    setFocus();
    clock.animate(*this, [this] { return step(); });
}

bool PlaceholderVideo::step()
{
    const Millis now = clock.elapsed();
    const Millis passed = now - std::exchange(lastStep, now);
    if (!window()->isMinimized())
        watched += passed;
    update();
    if (watched >= length)
        end();
    return onEnd != nullptr;
}

void PlaceholderVideo::end()
{
    if (!onEnd)
        return;
    parentWidget()->setFocus();
    hide();
    deleteLater();
    std::exchange(onEnd, {})(watched >= length);
}

void PlaceholderVideo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::BackButton || crossArea.contains(event->position() / scale()))
        end();
}

void PlaceholderVideo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back)
        end();
}

void PlaceholderVideo::paintEvent(QPaintEvent*)
{
    const Wording& wording = isRussian ? russian : english;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(backgroundColor));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale(), scale());
    paintText(painter, crossArea, 36, "×");
    paintText(painter, titleArea, 30, wording.title);
    paintText(painter, explanationArea, 18, wording.explanation);
    paintDial(painter);
}

void PlaceholderVideo::paintDial(QPainter& painter) const
{
    constexpr int fullTurn = 360 * 16;
    constexpr qreal thickness = 10;
    painter.setPen(QPen(QColor(trackColor), thickness));
    painter.drawEllipse(dialArea);
    painter.setPen(QPen(QColor(progressColor), thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(dialArea, fullTurn / 4, -int(fullTurn * watched / length));
    const auto secondsLeft = std::chrono::ceil<std::chrono::seconds>(length - watched);
    paintText(painter, dialArea, 56, QString::number(secondsLeft.count()));
}

qreal PlaceholderVideo::scale() const
{
    return width() / designWidth;
}
