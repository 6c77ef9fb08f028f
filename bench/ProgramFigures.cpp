#include "Figure.h"
#include "Program.h"
#include "Samples.h"

#include "kit/Phone.h"
#include "protocol/Commands.h"
#include "protocol/Frame.h"
#include "support/HostProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>

#include <thread>

namespace {

constexpr auto app = "cortamendix";
constexpr auto emptyWindow = "empty-window";
constexpr auto login = "anna";
constexpr auto password = "secret12";

/// Sound is off until a player turns it on.
enum class Player { SignedOut, SignedIn, WithSound };

/// A running host, and the folders of a player who has been there before.
class Home {
public:
    explicit Home(Player player);

    QString path() const { return folder.path(); }
    /// The player signs in as the launch does, from a bare connection.
    void signIn() const;
    /// The processor time that the host has spent since it started.
    double hostsWorkMs() const { return 1000 * processorSecondsOf(host.processId()); }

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

/// A launch or a login by the wall clock, and what the host did meanwhile.
struct Timed {
    double ms;
    double hostsWorkMs;
};

Timed timeWithHost(const Home& home, const std::function<void()>& work)
{
    const double before = home.hostsWorkMs();
    const double ms = Samples::timeOf(work);
    return {ms, home.hostsWorkMs() - before};
}

Timed timeLaunch(const QString& name, const Home& home)
{
    Program program(name, home.path());
    return timeWithHost(home, [&] { program.launch(); });
}

double medianOf(const std::vector<Timed>& timed, double (*value)(const Timed&))
{
    Samples samples;
    for (const Timed& one : timed)
        samples.add(value(one));
    return samples.median();
}

/// Hashing the password of a login takes the host a tenth of a second on purpose, and from 90 to
/// 160 ms from one login to the next, which would hide the app's own part in noise. So each
/// launch that signs in is timed without the processor time that the host spent on that login,
/// which is what the host spent meanwhile less what it spends beside a bare login: such as
/// answering the app's first request while the window opens.
Samples withoutLogins(const std::vector<Timed>& launches, const std::vector<Timed>& logins)
{
    const auto work = [](const Timed& one) { return one.hostsWorkMs; };
    const double besideLogin = medianOf(launches, work) - medianOf(logins, work);
    Samples samples;
    for (const Timed& launch : launches)
        samples.add(launch.ms - launch.hostsWorkMs + besideLogin);
    return samples;
}

Figure measureLaunch(Player player)
{
    // With 15, the median of the same build moved by a tenth from run to run.
    constexpr int launches = 31;
    const Home home(player);
    Samples floor;
    std::vector<Timed> timed;
    std::vector<Timed> logins;
    while (std::ssize(timed) < launches) {
        floor.add(timeLaunch(emptyWindow, home).ms);
        timed.push_back(timeLaunch(app, home));
        if (player != Player::SignedOut)
            logins.push_back(timeWithHost(home, [&] { home.signIn(); }));
    }
    if (player == Player::SignedOut) {
        Samples samples;
        for (const Timed& launch : timed)
            samples.add(launch.ms);
        return {samples.median(), floor.median(), 1.5 * floor.median(), samples.slowest()};
    }
    const Samples samples = withoutLogins(timed, logins);
    // What is left of a bare login, the connection and the frames, is no part of the app's
    // launch either: it counts once, in the floor and in the limit alike.
    const double answer =
        medianOf(logins, [](const Timed& login) { return login.ms - login.hostsWorkMs; });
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
