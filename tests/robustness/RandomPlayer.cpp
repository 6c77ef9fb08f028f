/*
 * Plays the app at random against a host in the same process. Each step makes one weighted move,
 * then carries commands and frames between app and host, and finally restarts the app if it has
 * exited or, by chance, if it seems stuck. Frames travel through two queues, which is where they
 * get lost or mangled. The gallery supplies well-formed pages and replies as raw material, and
 * both clocks are moved by hand, so choices and time follow from the seed and not from the
 * machine.
 */
#include "robustness/RandomPlayer.h"

#include "gallery/Scene.h"
#include "robustness/Mangler.h"

namespace {

constexpr auto password = "secret12";

// A hidden node hides its whole subtree, so the search stops there. Whatever has a listener for
// clicks counts as a control.
void collectControls(Node& node, std::vector<Node*>& controls)
{
    if (!node.visible())
        return;
    if (node.clicked.isConnected())
        controls.push_back(&node);
    for (Node* child : node.nodes())
        collectControls(*child, controls);
}

} // namespace

// Hashing in the foreground keeps the order of replies independent of thread timing. The host
// reads hostTime through the callback, so its time moves only when wait() moves it.
RandomPlayer::RandomPlayer(quint32 seed)
    : random(seed), server({.dataFolder = hostFolder.path(),
                            .packageFolder = PACKAGE_DIR,
                            .seed = seed,
                            .hasher = host::PasswordHasher::cheapest(),
                            .hashInBackground = false},
                           [this] { return hostTime; }),
      connection(server.connect(*this))
{
    learnFromGallery();
    server.receive(connection,
                   command::registerAccount("anna@mail.example", "anna", password, 1).text());
    // The answer to this registration belongs to no command of the app, so it is dropped before
    // the app starts.
    fromHost.clear();
    startApp();
}

/// The gallery's scenes hold a well-formed record for every page.
void RandomPlayer::learnFromGallery()
{
    for (const Scene& scene : Scenes::all()) {
        Phone model;
        model.startSignedIn();
        PageSwitch& pageSwitch = model.shell().pageSwitch;
        // Pairs a page with the data it is being built from, so that openAnyPage can later repeat
        // or mangle exactly that.
        pageSwitch.building.connect(
            [&](PageId page) { samplePages.emplace_back(page, pageSwitch.loadedData); });
        model.app().link.replied.connect(
            [this](const ReplyFrame& reply) { sampleFrames << reply.fields.all().join('#'); });
        scene.reach(model);
        model.settle();
    }
}

void RandomPlayer::startApp()
{
    phone.options = {.size = anyOf(std::array{QSize(360, 640), Layout::designSize}, random),
                     .appOS = 1 + random.below(4),
                     .language = random.below(2) ? "en" : "ru",
                     .showsHelp = random.below(2) == 0};
    phone.launch();
    phone.shell().language.setLang(phone.options.language);
    phone.features().session.setCredentials("anna", password);
    phone.host().commandWritten.connect([this](const QString& command) { toHost << command; });
    phone.shell().pageSwitch.building.connect([this](PageId page) { pagesSeen.insert(page); });
    // Waiting also carries frames both ways, which lets the sign-in be answered before the avatar
    // is chosen.
    wait(500ms);
    phone.features().account.chooseAva("1");
}

void RandomPlayer::step()
{
    // The weights must add up to 100, or a high draw would find no move and the iterator below
    // would point past the end.
    constexpr std::pair<int, void (RandomPlayer::*)()> moves[] = {
        {32, &RandomPlayer::tapControl},   {5, &RandomPlayer::tapAnywhere},
        {4, &RandomPlayer::drag},          {2, &RandomPlayer::turnWheel},
        {4, &RandomPlayer::pressKey},      {5, &RandomPlayer::type},
        {25, &RandomPlayer::waitBriefly},  {1, &RandomPlayer::waitLong},
        {3, &RandomPlayer::paint},         {1, &RandomPlayer::dropLink},
        {1, &RandomPlayer::goAwayAndBack}, {7, &RandomPlayer::pushSample},
        {3, &RandomPlayer::pushAnyCode},   {7, &RandomPlayer::openAnyPage},
    };
    int percent = random.below(100);
    // Subtracts weights until the draw falls below zero. A draw of 35 gives 3 after tapControl and
    // -2 after tapAnywhere, which is the move taken.
    const auto* move = std::ranges::find_if(
        moves, [&](const auto& candidate) { return (percent -= candidate.first) < 0; });
    (this->*move->second)();
    exchangeFrames();
    keepPlayable();
}

void RandomPlayer::exchangeFrames()
{
    // The queue is emptied before the loop, since handling an entry can add new ones. Answers that
    // the host gives at once are delivered by the second loop.
    for (const QString& command : std::exchange(toHost, {}))
        server.receive(connection, command);
    for (const QString& frame : std::exchange(fromHost, {})) {
        // Of 40 draws, 0 also keeps the frame as a sample, 1 loses it, and 2 and 3 mangle it.
        // Frames for a phone that is not connected are lost as well.
        const int fate = random.below(40);
        if (fate == 0)
            sampleFrames << frame;
        if (fate != 1 && phone.host().isConnected())
            phone.host().push(fate == 2 || fate == 3 ? mangled(frame, random) : frame);
    }
}

/// Sooner or later a restart leads out of every dead end, such as a mangled login.
void RandomPlayer::keepPlayable()
{
    const Session& session = phone.features().session;
    // A stuck app restarts in one of 25 steps on average, a working one in one of 1500, which
    // leaves time to recover by itself first.
    const bool isStuck = !session.logined || session.reconnect || session.login() != "anna";
    if (phone.hasExited || random.below(isStuck ? 25 : 1500) == 0)
        startApp();
}

QPointF RandomPlayer::anyPoint()
{
    return QPoint(random.below(phone.options.size.width()),
                  random.below(phone.options.size.height()));
}

void RandomPlayer::tapControl()
{
    Shell& shell = phone.shell();
    // Controls are taken from the uppermost layer: the open menu, then the second window, then the
    // first, then the page. Those beneath would be covered.
    Node* top = shell.windows.win2.node() ? shell.windows.win2.node() : shell.windows.win.node();
    std::vector<Node*> controls;
    collectControls(shell.sideMenu.menuShowed ? shell.layers.menu
                    : top                     ? *top
                                              : shell.content,
                    controls);
    if (!controls.empty())
        phone.tap(*anyOf(controls, random));
}

void RandomPlayer::pressKey()
{
    constexpr int keys[] = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Menu,
                            Qt::Key_Search, Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Backspace};
    phone.finger().key(anyOf(keys, random));
}

void RandomPlayer::type()
{
    std::vector<Node*> inputs;
    collectControls(phone.shell().content, inputs);
    // Inputs are a subset of the clickable nodes. If the page has none, the text is typed all the
    // same, at whatever has the focus.
    std::erase_if(inputs, [](Node* node) { return !dynamic_cast<Input*>(node); });
    if (!inputs.empty())
        phone.tap(*anyOf(inputs, random));
    phone.finger().type(awkwardText(random).left(30));
}

void RandomPlayer::wait(Millis duration)
{
    // Short slices keep the two clocks together and let frames cross in between: 600 ms runs as
    // 250, 250 and 100. In one long jump, a reply could arrive only after its time was up.
    for (constexpr Millis slice = 250ms; duration > 0ms && !phone.hasExited; duration -= slice) {
        phone.advance(std::min(duration, slice));
        hostTime += std::min(duration, slice);
        server.tick();
        exchangeFrames();
    }
}

void RandomPlayer::dropLink()
{
    server.disconnect(connection);
    connection = server.connect(*this);
    // Set before hanging up, so that the app's attempts to reconnect during the wait meet either a
    // reachable or an unreachable host.
    phone.host().isUp = random.below(2) == 0;
    phone.host().hangUp();
    wait(Millis(random.below(7000)));
    phone.host().isUp = true;
}

void RandomPlayer::goAwayAndBack()
{
    phone.stage().setWindowState(Qt::WindowMinimized);
    waitBriefly();
    phone.stage().setWindowState(Qt::WindowNoState);
}

void RandomPlayer::pushSample()
{
    const QString frame = anyOf(sampleFrames, random);
    phone.host().push(random.below(3) ? mangled(frame, random) : frame);
}

void RandomPlayer::pushAnyCode()
{
    // Two of three frames claim success, with codes 0 to 101; the others are errors with codes 0
    // to 64.
    const QString head = random.below(3) ? "ok#" + QString::number(random.below(102))
                                         : "error#" + QString::number(random.below(65));
    // Drops the sample's own status and code, so that the fields of one reply arrive under the
    // code of another.
    phone.host().push(head + '#' + mangled(anyOf(sampleFrames, random).section('#', 2), random));
}

void RandomPlayer::openAnyPage()
{
    const auto [page, data] = anyOf(samplePages, random);
    // One time in four the data goes to a random number from 0 to 69, which need not be its own
    // page or a page at all.
    if (random.below(4) == 0)
        phone.open(PageId(random.below(70)), data);
    else
        phone.open(page, random.below(2) ? mangled(data, random) : data);
}
