/*
 * Puts together the desktop's services and hands them out as one Platform. The members are made in
 * the order of the header: device comes first because the stage, the network and the key store are
 * set up from it, and platform last because it is filled from the others. The first pictures are
 * ordered in the constructor, before showWindow asks for the icon.
 */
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
    // A locale name such as "pt_BR" is cut at the underscore to "pt".
    return {.appOS = appOS,
            .language = QLocale::system().name().section('_', 0, 0),
            .resolution = QApplication::primaryScreen()->size(),
            .packageDir = QApplication::applicationDirPath(),
            .configDir = appFolderIn(QStandardPaths::GenericConfigLocation),
            .storageDir = appFolderIn(QStandardPaths::GenericDataLocation)};
}

constexpr QSize iconPixels(64, 64);

} // namespace

// With a back key the stage gets windowSize, otherwise the screen's resolution; showWindow makes
// the same choice between a window and full screen.
DesktopPlatform::DesktopPlatform(int appOS, QSize windowSize)
    : device(thisDevice(appOS)), stage(guard, device.hasBackKey() ? windowSize : device.resolution),
      platform{.device = device,
               .logs = logs,
               .guard = guard,
               .clock = clock,
               .random = random,
               .stage = stage,
               .http = network.http(),
               .socket = network.socket(),
               .soundPlayer = sound,
               .keyStore = keyStore,
               .browser = browser,
               .advertising = advertising,
               .push = push,
               .exit = [] { QApplication::exit(); }}
{
    orderFirstPictures();
    stage.firstFrameShown.connect([this] { sound.windowShown(); });
}

void DesktopPlatform::orderFirstPictures() const
{
    orderEmbeddedPicture("AppLogo", iconPixels);
    orderEmbeddedPicture("AppBG", pixelsCovered(stage.size(), stage.devicePixelRatioF()));
}

void DesktopPlatform::showWindow()
{
    stage.setWindowTitle(QApplication::applicationName());
    stage.setWindowIcon(embeddedPixmap("AppLogo", iconPixels));
    device.hasBackKey() ? stage.show() : stage.showFullScreen();
}
