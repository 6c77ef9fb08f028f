/*
 * Draws the scenes whose names match a filter on sheets of pictures in a folder, for two languages
 * and two screen sizes. Each scene gets a phone of its own, so nothing carries over from one to
 * the next. The shots of one language and size are gathered first, then cut into sheets of ten.
 * Faults that a phone reports are printed as warnings and do not stop the run.
 */
#include "gallery/Scene.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <span>

namespace {

constexpr int scenesPerSheet = 10;
constexpr int columns = 5;
constexpr int captionHeight = 22;
constexpr int gap = 6;

struct Shot {
    QString caption;
    QPixmap picture;
};

/// The top of the page and, if much of it is out of view, its end.
void shoot(const Scene& scene, const PhoneOptions& options, std::vector<Shot>& shots)
{
    Phone phone;
    // Set before the start, so that the phone signs in with its language and size already in
    // place.
    phone.options = options;
    phone.startSignedIn();
    phone.advance(3s); // The notice of the sign-in fades.
    scene.reach(phone);
    phone.settle();
    shots.push_back({scene.name, phone.stage().grab()});

    Shell& shell = phone.shell();
    // A window, menu or reconnect screen over the page would hide the end of it, so a second shot
    // would show nothing new.
    const bool isCovered =
        shell.windows.isAnyShown() || shell.sideMenu.menuShowed || shell.reconnectScreen.isShown();
    // A page that overflows by no more than four paddings gets no second shot.
    if (!isCovered && shell.scroller.contH > shell.layout.contMaxH + 4 * shell.layout.PADDING) {
        shell.scroller.setOffset({0, shell.scroller.contH});
        phone.advance(20ms);
        shots.push_back({scene.name + " (end)", phone.stage().grab()});
    }
    for (const QString& fault : phone.faults())
        qWarning().noquote() << scene.name << fault;
}

void writeSheet(std::span<const Shot> shots, QSize size, const QString& path)
{
    const QSize cell = size + QSize(gap, captionHeight);
    // The rows are rounded up: 7 shots make 5 columns and (7 + 4) / 5 = 2 rows. Index 7 then lands
    // in column 2 of row 1, counted from 0.
    const int count = int(shots.size());
    QImage sheet(cell.width() * std::min(count, columns),
                 cell.height() * ((count + columns - 1) / columns), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (int index = 0; index < count; ++index) {
        const QPoint corner(index % columns * cell.width(), index / columns * cell.height());
        // drawText takes the baseline, not the top, so the caption sits 16 pixels below the corner
        // and clears the picture under it.
        painter.drawText(corner + QPoint(gap, captionHeight - gap), shots[index].caption);
        painter.drawPixmap(corner + QPoint(0, captionHeight), shots[index].picture);
    }
    sheet.save(path);
    qInfo().noquote() << path;
}

void writeSheets(const PhoneOptions& options, const QRegularExpression& filter, const QDir& folder)
{
    std::vector<Shot> shots;
    for (const Scene& scene : Scenes::all())
        if (scene.name.contains(filter))
            shoot(scene, options, shots);
    for (size_t first = 0; first < shots.size(); first += scenesPerSheet) {
        // Gives names such as en-360-01.png. The height is not in the name, so sizes have to
        // differ in width or their sheets overwrite each other.
        const QString name = QString("%1-%2-%3.png")
                                 .arg(options.language)
                                 .arg(options.size.width())
                                 .arg(first / scenesPerSheet + 1, 2, 10, QChar('0'));
        // The last sheet takes what is left: 23 shots make sheets of 10, 10 and 3.
        const size_t count = std::min<size_t>(scenesPerSheet, shots.size() - first);
        writeSheet(std::span(shots).subspan(first, count), options.size, folder.filePath(name));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform as the application is constructed, so this must come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || !QDir().mkpath(arguments[1])) {
        qCritical("Usage: gallery FOLDER [regular expression for the scenes' names]");
        return EXIT_FAILURE;
    }
    // A missing second argument gives an empty expression, which matches every name.
    for (const char* language : {"en", "ru"})
        for (const QSize size : {QSize(360, 640), Layout::designSize})
            writeSheets({.size = size, .language = language},
                        QRegularExpression(arguments.value(2)), arguments[1]);
}
