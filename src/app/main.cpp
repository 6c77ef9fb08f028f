/*
 * Runs the app inside the Qt application object and turns a package error into a log line, a
 * message and a failing exit code.
 */
#include "app/AppMain.h"
#include "platform/DesktopPlatform.h"
#include "platform/LaunchWarmUp.h"
#include "shell/PackageError.h"

#include <QApplication>
#include <QMessageBox>

namespace {

int run()
{
    // The app is built on the platform, so it is declared second and destroyed first.
    DesktopPlatform desktop(APP_OS, Layout::designSize);
    AppMain app(desktop.platform);
    app.startApp();
    desktop.showWindow();
    return QApplication::exec();
}

void report(const PackageError& error)
{
    qCritical("%s", error.what());
    // Offscreen, nobody could dismiss the modal box and it would block the exit.
    if (QApplication::platformName() != "offscreen")
        QMessageBox::critical(nullptr, QApplication::applicationName(), error.what());
}

} // namespace

int main(int argc, char** argv)
{
    LaunchWarmUp warmUp; // Beside the connection to the display, the slowest step of a launch.
    const QApplication application(argc, argv);
    warmUp.finish();
    const FontWarmUp fonts;
    QApplication::setApplicationName("Cortamendix");
    try {
        return run();
    } catch (const PackageError& error) {
        report(error);
        return EXIT_FAILURE;
    }
}
