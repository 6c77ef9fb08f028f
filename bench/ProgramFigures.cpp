#include "Figure.h"
#include "Program.h"
#include "Samples.h"

#include "kit/HostProcess.h"
#include "kit/Phone.h"
#include "protocol/Commands.h"
#include "protocol/Frame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>

#include <thread>

namespace {

constexpr auto app = "cortamendix";
constexpr auto emptyWindow = "empty-window";
constexpr auto login = "anna";
constexpr auto password = "secret1";

/// Sound is off until a player turns it on.
enum class Player { SignedOut, SignedIn, WithSound };

/// A running host, and the folders of a player who has been there before.
class Home {
public:
    explicit Home(Player player);

    QString path() const { return folder.path(); }
    /// The player signs in as the launch does, from a bare connection.
    void signIn() const;

private:
    HostProcess host;
    QTemporaryDir folder;
};

void await(Phone& phone, const bool& isDone)
{
    const QDeadlineTimer deadline(10s);
    while (!isDone) {
        if (deadline.hasExpired())
            throw std::runtime_error("the host did not answer");
        std::this_thread::sleep_for(5ms);
        QCoreApplication::processEvents();
        phone.advance(5ms);
    }
}

Home::Home(Player player)
{
    Phone phone;
    phone.options = {.homeDir = path(), .showsHelp = true, .realNetwork = true};
    phone.pointAtHost(host.gamePort, host.httpPort);
    phone.launch();
    await(phone, phone.features().session.configured);
    phone.shell().settings.sound = player == Player::WithSound;
    if (player != Player::SignedOut) {
        phone.open(PageId::RegPage);
        phone.features().account.tryRegister(login, "anna@mail.example", password);
        await(phone, phone.features().session.logined);
        phone.features().account.chooseAva("1");
        QCoreApplication::processEvents();
    }
}

void Home::signIn() const
{
    constexpr int waitMs = 10'000;
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", host.gamePort);
    if (!socket.waitForConnected(waitMs))
        throw std::runtime_error("the host did not take the connection");
    socket.write(encodeFrame(command::login(login, password).text()));
    FrameReader reader;
    while (!reader.getQr()) {
        if (!socket.waitForReadyRead(waitMs))
            throw std::runtime_error("the host did not answer the login");
        reader.append(socket.readAll());
    }
}

void timeLaunch(Samples& samples, const QString& name, const Home& home)
{
    Program program(name, home.path());
    samples.time([&] { program.launch(); });
}

Figure measureLaunch(Player player)
{
    // With 15, the median of the same build moved by a tenth from run to run.
    constexpr int launches = 31;
    const Home home(player);
    Samples floor;
    Samples samples;
    Samples hostsPart;
    while (samples.count() < launches) {
        timeLaunch(floor, emptyWindow, home);
        timeLaunch(samples, app, home);
        if (player != Player::SignedOut)
            hostsPart.time([&] { home.signIn(); });
    }
    // The host's answer to the login, slow by design, is no part of the app's launch: it counts
    // once, in the floor and in the limit alike.
    const double answer = player == Player::SignedOut ? 0 : hostsPart.median();
    return {samples.median(), floor.median() + answer, 1.5 * floor.median() + answer,
            samples.slowest()};
}

/// What `measure` finds in a program that has been left alone since its launch.
double atRest(const QString& name, const Home& home, double (*measure)(const Program&))
{
    Program program(name, home.path());
    program.launch();
    std::this_thread::sleep_for(5s);
    return measure(program);
}

Figure measureMemory(Player player)
{
    const auto memory = [](const Program& program) { return program.residentMiB(); };
    const Home home(player);
    const double floor = atRest(emptyWindow, home, memory);
    return {atRest(app, home, memory), floor, 1.75 * floor, {}, "MiB"};
}

double percentOfCore(const Program& program)
{
    constexpr auto watched = 9s;
    const double before = program.processorSeconds();
    std::this_thread::sleep_for(watched);
    return 100 * (program.processorSeconds() - before) / watched.count();
}

Figure measureProcessor()
{
    const Home home(Player::SignedIn);
    return {
        atRest(app, home, percentOfCore), atRest(emptyWindow, home, percentOfCore), 0.5, {}, "%"};
}

} // namespace

void addProgramFigures()
{
    addFigure("launch, signed out", [] { return measureLaunch(Player::SignedOut); });
    addFigure("launch and sign in", [] { return measureLaunch(Player::SignedIn); });
    addFigure("launch and sign in, sound on", [] { return measureLaunch(Player::WithSound); });
    addFigure("memory on the main page", [] { return measureMemory(Player::SignedIn); });
    addFigure("memory on the main page, sound on", [] { return measureMemory(Player::WithSound); });
    addFigure("share of a core at rest", measureProcessor);
}
