/*
 * Lists the SVG files of a folder by name and draws them as pictures of one fixed size.
 */
#include "bank/Diagrams.h"

#include "bank/BankError.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr QSize pictureSize(810, 446);
constexpr int jpegQuality = 92;
constexpr int defaultQuality = -1;

QImage draw(const QString& svgPath)
{
    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        throw BankError(svgPath + ": the file is not valid SVG");
    // Without this a drawing of other proportions would be stretched to fill the picture; now the
    // rest stays white.
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

} // namespace

Diagrams::Diagrams(const QString& path) : folder(path)
{
    // A picture's number is its position in this sorted list, so adding or removing a drawing
    // shifts the numbers after it.
    for (const QFileInfo& file : folder.entryInfoList({"*.svg"}, QDir::Files, QDir::Name))
        names.append(file.completeBaseName());
}

void Diagrams::render(const QString& name, const QString& path) const
{
    const int quality = path.endsWith(".jpg") ? jpegQuality : defaultQuality;
    if (!draw(folder.filePath(name + ".svg")).save(path, nullptr, quality))
        throw BankError(path + ": the picture cannot be written");
}
