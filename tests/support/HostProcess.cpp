/*
 * Starts the host program and learns its ports from the first line it prints, since port 0 lets
 * the system choose free ones.
 */
#include "support/HostProcess.h"

#include <QRegularExpression>

HostProcess::HostProcess(rlim_t openFiles)
{
    if (openFiles != RLIM_INFINITY) {
        // Runs in the child before the program starts, so the limit leaves the test process alone.
        process.setChildProcessModifier([openFiles] {
            const rlimit limit{.rlim_cur = openFiles, .rlim_max = openFiles};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
    }
    start();
}

void HostProcess::start()
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(PACKAGE_DIR "/cortamendix-host",
                  {"--game-port", "0", "--http-port", "0", "--data", dataFolder.path()});
    // Waits for a whole line, as output may arrive in pieces.
    while (!process.canReadLine())
        if (!process.waitForReadyRead())
            throw std::runtime_error("the host did not start");
    const auto ports =
        QRegularExpression(R"(port (\d+), HTTP port (\d+))").match(process.readLine());
    gamePort = ports.captured(1).toUShort();
    httpPort = ports.captured(2).toUShort();
}

void HostProcess::kill()
{
    process.kill();
    process.waitForFinished();
}
