/*
 * Starts a packaged program as a process of its own and watches it from outside, through the
 * virtual display's framebuffer file and the system's process data. The constructor maps that file
 * and waits until no status bar is left; launch then starts the process and returns when the bar's
 * colour appears at the top middle pixel. The readings of memory and processor time need the
 * process to be running.
 */
#include "Program.h"

#include "shell/Colors.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <thread>

using namespace std::chrono_literals;

namespace {

/// Xvfb keeps its screen as an XWD file: a header, a colour map, and the rows of pixels.
const quint32* topMiddlePixel(const uchar* file)
{
    enum Field { HeaderSize = 0, Width = 4, Colors = 19 };
    constexpr size_t bytesPerColor = 12;
    const auto header = [&](Field field) {
        return qFromBigEndian<quint32>(file + field * sizeof(quint32));
    };
    // A header of 160 bytes and 256 colours put the pixels at 160 + 256 * 12 = 3232; a width of
    // 400 then adds 200 pixels of four bytes.
    const uchar* pixels = file + header(HeaderSize) + header(Colors) * bytesPerColor;
    return reinterpret_cast<const quint32*>(pixels) + header(Width) / 2;
}

} // namespace

Program::Program(const QString& name, const QString& homeDir)
    : framebuffer(qEnvironmentVariable("FRAMEBUFFER"))
{
    if (!framebuffer.open(QFile::ReadOnly))
        throw std::runtime_error("needs the display of scripts/bench");
    statusBarPixel = topMiddlePixel(framebuffer.map(0, framebuffer.size()));
    // A bar left by an earlier program would make launch return at once.
    awaitStatusBar(false);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_CONFIG_HOME", homeDir + "/config");
    environment.insert("XDG_DATA_HOME", homeDir + "/data");
    process.setProcessEnvironment(environment);
    process.setProgram(PACKAGE_DIR "/" + name);
}

Program::~Program()
{
    process.kill();
    process.waitForFinished();
}

void Program::launch()
{
    process.start();
    awaitStatusBar(true);
}

void Program::awaitStatusBar(bool shown) const
{
    const QDeadlineTimer deadline(10s);
    while (((*statusBarPixel & WHITE) == COLOR1) != shown) {
        if (deadline.hasExpired())
            throw std::runtime_error("the screen did not change");
        std::this_thread::sleep_for(250us);
    }
}

double Program::residentMiB() const
{
    QFile status(QString("/proc/%1/status").arg(process.processId()));
    status.open(QFile::ReadOnly);
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll()).captured(1).toDouble()
           / 1024;
}

double Program::processorSeconds() const
{
    return processorSecondsOf(process.processId());
}

double processorSecondsOf(qint64 processId)
{
    clockid_t clock{};
    timespec time{};
    // Both calls return 0 on success, and the clock is read only if the first has found it.
    if (clock_getcpuclockid(pid_t(processId), &clock) || clock_gettime(clock, &time))
        throw std::runtime_error("the program has ended");
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}
