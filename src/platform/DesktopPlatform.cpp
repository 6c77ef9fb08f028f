#include "platform/DesktopPlatform.h"

#include "platform/Picture.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

namespace {

QString appFolderIn(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/Cortamendix";
}

Device thisDevice(int appOS)
{
    return {.appOS = appOS,
            .language = QLocale::system().name().section('_', 0, 0),
            .resolution = QApplication::primaryScreen()->size(),
            .packageDir = QApplication::applicationDirPath(),
            .configDir = appFolderIn(QStandardPaths::GenericConfigLocation),
            .storageDir = appFolderIn(QStandardPaths::GenericDataLocation)};
}

} // namespace

DesktopPlatform::DesktopPlatform(int appOS, QSize windowSize)
    : device(thisDevice(appOS)), stage(guard, device.hasBackKey() ? windowSize : device.resolution),
      platform{.device = device,
               .logs = logs,
               .guard = guard,
               .clock = clock,
               .random = random,
               .stage = stage,
               .http = http,
               .socket = socket,
               .soundPlayer = sound,
               .keyStore = keyStore,
               .browser = browser,
               .advertising = advertising,
               .push = push,
               .exit = [] { QApplication::exit(); }}
{
}

void DesktopPlatform::showWindow()
{
    stage.setWindowTitle(QApplication::applicationName());
    stage.setWindowIcon(QPixmap::fromImage(renderEmbeddedPicture("AppLogo", {64, 64})));
    device.hasBackKey() ? stage.show() : stage.showFullScreen();
}
