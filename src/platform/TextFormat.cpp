#include "platform/TextFormat.h"

#include <QFontDatabase>
#include <QFontMetricsF>

TextFormat::TextFormat(const QString& family, int size) : font(family), size(size)
{
    font.setPixelSize(std::max(size, 1));
    // The same advances at every density, and the same pixels on screen and in cached pictures.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
}

QSizeF TextFormat::sampleSize(int letters, int lines) const
{
    const QFontMetricsF metrics(font);
    return {std::ceil(metrics.horizontalAdvance(QChar('w')) * letters),
            std::ceil(metrics.height()) * lines};
}

QString loadAppFont()
{
    static const QString family =
        QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFont(":/fonts/Roboto-Regular.ttf"))
            .value(0);
    return family;
}
