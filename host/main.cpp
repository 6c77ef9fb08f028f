#include "host/Host.h"
#include "host/core/LimitsFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <sys/resource.h>

#include <iostream>

namespace {

using namespace std::chrono_literals;

constexpr auto tickInterval = 250ms;

void check(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

quint16 portOf(const QCommandLineParser& parser, const QString& option)
{
    bool valid = false;
    const quint16 port = parser.value(option).toUShort(&valid);
    check(valid, "--" + option + " takes a number from 0 to 65535");
    return port;
}

QString defaultDataFolder(const QString& language)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + "/Cortamendix/hosts/" + language;
}

host::Options readOptions(const QCoreApplication& application)
{
    const host::Options defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription("The local game host of Cortamendix, for one language.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"lang", "The language: en or ru.", "code", defaults.language},
        {"listen", "The address to listen on.", "address", defaults.address.toString()},
        {"game-port", "The port of the game server.", "port", QString::number(defaults.gamePort)},
        {"http-port", "The port of the web site.", "port", QString::number(defaults.httpPort)},
        {"data", "The folder for accounts and games.", "folder"},
        {"limits",
         "An INI file whose section [limits] sets what a link, player or address may "
         "ask of the host.",
         "file"},
    });
    parser.process(application);

    const QString language = parser.value("lang");
    const QHostAddress address(parser.value("listen"));
    check(language == u"en" || language == u"ru", "--lang takes en or ru");
    check(!address.isNull(), "--listen takes an IP address");
    return {.language = language,
            .address = address,
            .gamePort = portOf(parser, "game-port"),
            .httpPort = portOf(parser, "http-port"),
            .dataFolder = parser.isSet("data") ? parser.value("data") : defaultDataFolder(language),
            .packageFolder = QCoreApplication::applicationDirPath(),
            .seed = QRandomGenerator::system()->generate(),
            .limits = parser.isSet("limits") ? host::readLimits(parser.value("limits"))
                                             : defaults.limits};
}

/// Each link takes a descriptor, and the soft limit that a shell hands down is often far below
/// what the system allows the process.
void raiseDescriptorLimit()
{
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == descriptors.rlim_max)
        return;
    const rlim_t soft = std::exchange(descriptors.rlim_cur, descriptors.rlim_max);
    if (setrlimit(RLIMIT_NOFILE, &descriptors) != 0)
        std::cerr << "The limit of open files stays at " << soft << '\n';
}

/// Gives the game links and the site's links each a share of the descriptors, so that the idle
/// links of one port cannot leave the other none, and leaves room for the database, the files and
/// the rest: a port that finds no descriptor for a new link stops taking any.
void shareDescriptors(host::Limits& limits)
{
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY)
        return;
    const auto open = static_cast<long long>(descriptors.rlim_cur);
    const long long forLinks = std::clamp(open - std::max(32LL, open / 8), 2LL, 1LL << 30);
    const auto web = static_cast<int>(forLinks / 4);
    limits.webLinksInAll = std::min(limits.webLinksInAll, std::max(web, 1));
    limits.gameLinksInAll =
        std::min(limits.gameLinksInAll, static_cast<int>(forLinks - limits.webLinksInAll));
}

/// A signal may end it at any moment: whatever it has answered is committed.
int serve(host::Options options)
{
    shareDescriptors(options.limits);
    host::Host host(options, QDateTime::currentDateTimeUtc);
    host.listen();
    std::cout << "Listening on " << options.address.toString().toStdString() << ": game port "
              << host.gamePort() << ", HTTP port " << host.httpPort() << std::endl;
    QTimer ticker;
    ticker.callOnTimeout([&host] { host.tick(); });
    ticker.start(tickInterval);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    raiseDescriptorLimit();
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(VERSION);
    try {
        return serve(readOptions(application));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
