#include "kit/Phone.h"

#include "platform/StandInAdvertising.h"
#include "platform/SystemBrowser.h"
#include "plugins/network/NetworkHttp.h"
#include "plugins/network/TcpSocket.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

constexpr auto loginReply = "ok#3#anna#key#7#North University#3000#12#2#Anna#Orlova#Tver#1#1##"
                            "Surgery/0.5#,,,#";

template <class T>
void collectShown(Node& node, std::vector<T*>& found)
{
    // A hidden node hides its whole subtree, even children that are marked visible themselves.
    if (!node.visible())
        return;
    // Parents are collected before their children and siblings in order, which tap() relies on
    // when it searches from the back.
    if (auto* match = dynamic_cast<T*>(&node))
        found.push_back(match);
    for (Node* child : node.nodes())
        collectShown(*child, found);
}

template <class T>
std::vector<T*> shownIn(Node& root)
{
    std::vector<T*> found;
    collectShown(root, found);
    return found;
}

Node* findNamed(const Node& parent, const QString& name)
{
    // Direct children are tried first, so a near node wins over a deeper one of the same name.
    if (Node* child = parent.child(name))
        return child;
    for (const Node* child : parent.nodes())
        if (Node* found = findNamed(*child, name))
            return found;
    return nullptr;
}

QPointF middleOf(const Node& node)
{
    // The size already includes the node's scale, which mapToScene applies again. A width of 100
    // at scale 2 gives 25 here, which lands 50 into the node on the scene.
    return node.mapToScene(QPointF(node.width(), node.height()) / node.scale() / 2);
}

} // namespace

/// One run of the app, with the device's parts that end with it.
struct Phone::Run {
    Phone& phone;
    // Members are built in this order and destroyed in reverse, so each may use only those above
    // it. The app comes last and therefore goes first, while everything it refers to still exists.
    Logs logs{};
    Guard guard{logs};
    ManualClock clock{guard};
    Random random{1};
    Stage stage{guard, phone.options.size};
    Finger finger{stage};
    ScriptedHost host{clock, guard};
    ScriptedSite site{clock};
    TcpSocket socket{guard};
    NetworkHttp http{guard};
    FileKeyStore keyStore{phone.storageDir() + "/settings.key"};
    ScriptedBrowser browser{stage, guard};
    SystemBrowser systemBrowser{phone.options.packageDir, stage, guard, clock, logs};
    StandInAdvertising advertising{stage, clock};
    ScriptedPush push{clock, phone.options.pushAvailability};
    Platform platform{
        .device = {.appOS = phone.options.appOS,
                   .language = phone.options.language,
                   .resolution = phone.options.size,
                   .packageDir = phone.options.packageDir,
                   .configDir = phone.configDir(),
                   .storageDir = phone.storageDir()},
        .logs = logs,
        .guard = guard,
        .clock = clock,
        .random = random,
        .stage = stage,
        .http = phone.options.realNetwork ? static_cast<Http&>(http) : site,
        .socket = phone.options.realNetwork ? static_cast<Socket&>(socket) : host,
        .soundPlayer = phone,
        .keyStore = keyStore,
        .browser = phone.options.realBrowser ? static_cast<Browser&>(systemBrowser) : browser,
        .advertising = advertising,
        .push = push,
        .exit = [this] { phone.hasExited = true; },
    };
    AppMain app{platform};
};

Phone::Phone() = default;

Phone::~Phone()
{
    quit();
}

void Phone::quit()
{
    run.reset();
    // Objects given to deleteLater() would otherwise wait for an event loop and linger into the
    // next run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Phone::launch()
{
    // Read before quit() destroys the clock, so that a restarted app goes on from the same moment.
    // A first launch keeps the clock's default start.
    const QDateTime now = run ? clock().now() : QDateTime();
    quit();
    hasExited = false;
    run = std::unique_ptr<Run>(new Run{*this});
    if (now.isValid())
        clock().start = now;
    // Connected before startApp(), so that lines logged during start-up are caught as well.
    run->logs.eventLogged.connect([this](const QString& line) { eventLog << line; });
    run->logs.trafficLogged.connect([this](const QString& line) { trafficLog << line; });
    // Inputs take the focus only in an active scene, and several phones may be in use at once.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(stage().scene(), &activation);
    app().startApp();
    if (!options.showsHelp) {
        shell().settings.showHelp = false;
        shell().settings.sound = true;
    }
}

void Phone::start()
{
    launch();
    settle();
}

void Phone::startSignedIn()
{
    launch();
    features().session.setCredentials("anna", "secret");
    advance(5ms);
    host().push(loginReply);
    settle();
    host().forget();
    // Tests see only the sounds that follow the sign-in.
    sounds.clear();
}

void Phone::advance(Millis duration)
{
    clock().advance(duration);
}

void Phone::open(PageId page, const QString& data)
{
    shell().pageSwitch.openWith(page, data);
    settle();
}

void Phone::tap(const QString& text)
{
    Layers& layers = shell().layers;
    // Only the uppermost layer is searched, as a user could not reach a text beneath the reconnect
    // screen or the open menu.
    Node& top = shell().reconnectScreen.isShown() ? layers.reconnect
                : shell().sideMenu.menuShowed     ? layers.menu
                                                  : shell().content;
    const auto fields = shownIn<TextField>(top);
    // From the back, so that of several equal texts the one found last, nearest the front, is
    // tapped.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field)
        if ((*field)->text() == text && (*field)->parentNode()->name() != "closeHint")
            return tap(**field);
    throw std::runtime_error("\"" + text.toStdString()
                             + "\" is not among: " + texts().join(" | ").toStdString());
}

void Phone::tap(Node& node)
{
    Scroller& scroller = shell().scroller;
    const QRectF view(scroller.viewport.pos(), scroller.scrollR.size());
    // Only content scrolls, so a menu item is tapped where it stands.
    if (shell().content.isAncestorOf(&node) && !view.contains(middleOf(node)))
        scroller.setOffset(scroller.scrollR.topLeft() + middleOf(node) - view.center());
    // The middle is worked out again, since scrolling may have moved the node.
    finger().tap(middleOf(node));
}

void Phone::type(const QString& name, const QString& text)
{
    tap(named<Input>(name));
    // Selecting all and deleting it makes the new text replace the old instead of adding to it.
    finger().key(Qt::Key_A, {}, Qt::ControlModifier);
    finger().key(Qt::Key_Backspace);
    finger().type(text);
}

void Phone::drag(QPointF from, QPointF to)
{
    constexpr int steps = 8;
    finger().press(from);
    // A drag of 80 pixels becomes eight moves of 10, each with time to be handled before the next.
    for (int step = 1; step <= steps; ++step) {
        finger().moveTo(from + (to - from) * step / steps);
        advance(17ms);
    }
    advance(34ms); // The finger comes to rest, so that no glide follows.
    finger().release();
}

void Phone::tapMenuItem(const QString& text)
{
    finger().key(Qt::Key_Menu);
    // The menu has to be showing before tap() chooses its layer, or the text would be sought in
    // the content.
    settle();
    tap(text);
}

QStringList Phone::texts()
{
    QStringList result;
    for (const TextField* field : shownIn<TextField>(shell().content))
        if (!field->text().isEmpty())
            result << field->text();
    return result;
}

QStringList Phone::pictures()
{
    QStringList result;
    for (const Node* node : shownIn<Node>(shell().content)) {
        const auto* embedded = dynamic_cast<const Picture*>(node);
        // Checked first, so a loader is listed by its path, even an empty one. Other pictures are
        // left out when they have no source or are shadows.
        if (const auto* loader = dynamic_cast<const ImageLoader*>(node))
            result << loader->path();
        else if (embedded && !embedded->source().isEmpty()
                 && !embedded->source().startsWith("Shadow"))
            result << embedded->source();
    }
    return result;
}

Node* Phone::find(const QString& name)
{
    return findNamed(shell().content, name);
}

void Phone::pointAtHost(quint16 gamePort, quint16 httpPort) const
{
    // The file is written at the latest when this object goes out of scope, so a launch after this
    // call finds the new values.
    QSettings config(configDir() + "/app.ini", QSettings::IniFormat);
    config.setValue("hosts/en", "127.0.0.1");
    config.setValue("hosts/ru", "127.0.0.1");
    config.setValue("hosts/gamePort", QString::number(gamePort));
    config.setValue("hosts/httpPort", QString::number(httpPort));
}

QStringList Phone::faults() const
{
    // The log is not cleared by launch(), so faults of earlier runs count too.
    return eventLog.filter(QRegularExpression("^(Uncaught Error|Unknown event|missing language)"));
}

void Phone::play(const QString& file, double volume)
{
    // A file "Snd12.mp3" gives "12.mp3", then "12", then Sound(12). A name without a number there
    // gives Sound(0).
    sounds.emplace_back(Sound(file.section("Snd", -1).section('.', 0, 0).toInt()), volume);
}

AppMain& Phone::app()
{
    // This and the accessors below need a launched app, and their references end with the run:
    // fetch them again after a launch.
    return run->app;
}

Stage& Phone::stage()
{
    return run->stage;
}

Finger& Phone::finger()
{
    return run->finger;
}

ManualClock& Phone::clock()
{
    return run->clock;
}

ScriptedHost& Phone::host()
{
    return run->host;
}

ScriptedBrowser& Phone::browser()
{
    return run->browser;
}

ScriptedPush& Phone::push()
{
    return run->push;
}

ScriptedSite& Phone::site()
{
    return run->site;
}
