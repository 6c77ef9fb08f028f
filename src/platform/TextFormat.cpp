#include "platform/TextFormat.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResource>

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

namespace {

int addAppFont()
{
    const QString path = ":/fonts/Roboto-Regular.ttf";
    // Read in place from the program's memory: reading the file would copy 300 kB at each start.
    if (const QResource font(path);
        font.isValid() && font.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

QString loadAppFont()
{
    static const QString family = QFontDatabase::applicationFontFamilies(addAppFont()).value(0);
    return family;
}
