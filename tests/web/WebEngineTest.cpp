#include "kit/LocalGame.h"
#include "platform/Stage.h"
#include "support/AppTest.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QHttpServer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTextBrowser>
#include <QThread>

/// The engine frees some of its own objects under a smaller size than they have.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

namespace {

/// What the engine said against the policies of the host's pages.
QStringList policyComplaints;
QtMessageHandler earlierHandler = nullptr;

void notePolicyComplaint(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains("Content Security Policy"))
        policyComplaints.append(text);
    if (earlierHandler)
        earlierHandler(type, context, text);
}

bool isEngineLoaded()
{
    QFile maps("/proc/self/maps");
    return maps.open(QFile::ReadOnly) && maps.readAll().contains("WebEngineCore");
}

/// The real engine against the local host, worked by the keyboard.
class RealWebView : public testing::Test {
protected:
    void SetUp() override
    {
        earlierHandler = qInstallMessageHandler(notePolicyComplaint);
        phone.options.realBrowser = true;
        game.restart(phone);
        phone.stage().show();
        phone.stage().activateWindow();
    }

    void TearDown() override { qInstallMessageHandler(earlierHandler); }

    /// The engine keeps real time.
    bool eventually(const std::function<bool()>& isDone)
    {
        for (const QDeadlineTimer deadline(60s); !isDone() && !deadline.hasExpired();) {
            game.advance(50ms);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QThread::msleep(20);
        }
        return isDone();
    }

    QWidget* view()
    {
        for (QWidget* child : phone.stage().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->inherits("QWebEngineView") && child->isVisible())
                return child;
        return nullptr;
    }

    bool comesTo(const QString& path)
    {
        return eventually([&] {
            return view() && view()->property("url").toUrl().path() == path
                   && view()->property("title") == "Cortamendix";
        });
    }

    void press(int key, const QString& text = {})
    {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, {}, text);
            QCoreApplication::sendEvent(phone.stage().focusWidget(), &event);
        }
    }

    /// A page drops keys until it is first drawn, and nothing tells when that is.
    bool activateFirstControlUntil(const std::function<bool()>& isDone)
    {
        QDeadlineTimer nextTry(1s);
        return eventually([&] {
            if (!isDone() && view() && nextTry.hasExpired()) {
                press(Qt::Key_Tab);
                press(Qt::Key_Return, "\r");
                nextTry.setRemainingTime(5s);
            }
            return isDone();
        });
    }

    LocalGame game;
    Phone& phone = game.addPhone();
    WebPages& web() { return phone.features().web; }
};

/// A page that writes into its title how far it is scrolled, which of its controls has the focus,
/// how often its button was pressed and how much of its text is selected.
constexpr auto reportingPage = R"(<body style="margin: 0; height: 3000px">
<input id="name" style="position: absolute; top: 20px; left: 20px; width: 200px; height: 30px">
<button id="press" style="position: absolute; top: 600px; left: 20px; width: 200px; height: 80px">
Press</button>
<p style="position: absolute; top: 300px">Rows of text that a drag must not select.<br>
Rows of text that a drag must not select.<br>Rows of text that a drag must not select.</p>
<a href="/next" style="position: fixed; bottom: 0; width: 100%; height: 40px">Next</a>
<script>
let presses = 0;
const report = () => document.title = [Math.round(scrollY), document.activeElement.id || '-',
                                       presses, getSelection().toString().length].join(' ');
press.onclick = () => ++presses;
onscroll = onclick = report;
document.onselectionchange = report;
report();
</script>)";

/// The engine's real pages, worked by the mouse as a finger, one frame of the app at a time.
class FingerOnRealWebView : public RealWebView {
protected:
    void SetUp() override
    {
        RealWebView::SetUp();
        site.route("/", [] { return QHttpServerResponse("text/html", reportingPage); });
        site.route("/next", [] { return QHttpServerResponse("text/html", "<p>Next</p>"); });
        address = "http://127.0.0.1:" + QString::number(site.listen(QHostAddress::LocalHost));
        phone.clock().animate(frameCounter, [this] { return ++frames > 0; });
    }

    testing::AssertionResult reports(const QString& state)
    {
        if (eventually([&] { return view() && view()->property("title") == state; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the page reports "
               << (view() ? view()->property("title").toString() : QString("no view"))
                      .toStdString();
    }

    void nextFrame()
    {
        for (const int before = frames; frames == before;)
            phone.advance(1ms);
    }

    void send(QEvent::Type type, QPoint point)
    {
        QWidget* surface = view()->focusProxy();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, surface->mapToGlobal(point), button, held, {});
        QCoreApplication::sendEvent(surface, &event);
    }

    /// The pointer goes there in equal steps, one a frame.
    void drag(QPoint from, QPoint to, int steps)
    {
        send(QEvent::MouseButtonPress, from);
        for (int step = 1; step <= steps; ++step) {
            send(QEvent::MouseMove, from + (to - from) * step / steps);
            nextFrame();
        }
    }

    void tap(QPoint point)
    {
        send(QEvent::MouseButtonPress, point);
        send(QEvent::MouseButtonRelease, point);
    }

    int scrolled() { return view()->property("title").toString().section(' ', 0, 0).toInt(); }

    QHttpServer site;
    QString address;
    QObject frameCounter;
    int frames = 0;
};

/// First of the file: the engine loads once a process, at the first web view.
TEST_F(RealWebView, ShowsPagesFollowsTheBridgeAndReportsErrors)
{
    const WId window = phone.stage().winId();
    EXPECT_FALSE(isEngineLoaded());

    web().showAbout();
    EXPECT_TRUE(isEngineLoaded());
    ASSERT_TRUE(comesTo("/app_html/n_about.html"));
    ASSERT_TRUE(activateFirstControlUntil(
        [&] { return view()->property("url").toUrl().path() == "/app_html/n_help.html"; }));
    press(Qt::Key_Escape);
    ASSERT_TRUE(comesTo("/app_html/n_about.html"));
    press(Qt::Key_Escape);
    ASSERT_FALSE(web().isOpen());
    web().showHelpWeb();
    ASSERT_TRUE(comesTo("/app_html/n_help.html"));
    ASSERT_TRUE(activateFirstControlUntil([&] { return phone.page() == PageId::AcrMenuPage; }));
    EXPECT_FALSE(web().isOpen());

    // A navigation that the bridge cancels is no load error; a redirect reaches the bridge.
    web().showWeb("http://server_command/?action=3", "Help");
    const QDeadlineTimer quiet(1s);
    eventually([&] { return quiet.hasExpired(); });
    EXPECT_TRUE(web().isOpen());
    web().closeWeb();
    phone.features().social.socRegVk();
    ASSERT_TRUE(comesTo("/authorize"));
    ASSERT_TRUE(activateFirstControlUntil([&] { return phone.page() == PageId::RegSocPage; }));
    game.settle();
    phone.tap("Complete");
    game.settle();
    EXPECT_TRUE(phone.features().session.logined);

    // The engine styles the plain text of an error as it likes, against the policy.
    EXPECT_THAT(policyComplaints, IsEmpty());

    for (const QString& broken :
         {phone.shell().language.site + "/none", QString("http://127.0.0.1:1/")}) {
        web().showWeb(broken, "Help");
        EXPECT_TRUE(eventually([&] { return !web().isOpen(); }));
        EXPECT_EQ(phone.notice(), phone.ln("CantOpenWeb"));
    }
    EXPECT_EQ(phone.stage().winId(), window);
    EXPECT_THAT(phone.faults(), IsEmpty());
}

TEST_F(RealWebView, OnlyTheGameHostsPagesCallOnTheApp)
{
    const QByteArray own = phone.shell().language.site.toLatin1();
    const auto page = [](const QByteArray& script) {
        return QHttpServerResponse("text/html", "<script>" + script + "</script>");
    };
    QHttpServer foreign;
    // As the page loads, which the engine reports as a redirect, and again and again after.
    foreign.route("/", [&] {
        return page("const call = () => location = 'http://server_command/?a=5&b=mallory';"
                    "call(); setInterval(call, 50)");
    });
    foreign.route("/authorize",
                  [&] { return page("location = '" + own + "/sl_vk2.php?code=ann'"); });
    const QString site =
        "http://127.0.0.1:" + QString::number(foreign.listen(QHostAddress::LocalHost));
    const QString refused = "bridge address ignored, asked for by " + site;

    web().showWeb(site + "/", "Help");
    ASSERT_TRUE(eventually([&] { return !phone.eventLog.filter(refused).isEmpty(); }));
    const QDeadlineTimer calledAgain(1s);
    eventually([&] { return calledAgain.hasExpired(); });
    EXPECT_TRUE(web().isOpen());
    EXPECT_EQ(phone.eventLog.filter(refused).size(), 1);
    EXPECT_THAT(phone.trafficLog.filter("getuser"), IsEmpty());

    // The help page's first link opens the accreditation menu.
    web().closeWeb();
    web().showHelpWeb();
    ASSERT_TRUE(comesTo("/app_html/n_help.html"));
    ASSERT_TRUE(activateFirstControlUntil([&] { return !web().isOpen(); }));
    game.settle();
    EXPECT_EQ(phone.page(), PageId::AcrMenuPage);

    // A network of its own site sends the player to the redirect script on the game host.
    QSettings(phone.configDir() + "/app.ini", QSettings::IniFormat).setValue("social/vk", site);
    game.restart(phone);
    phone.features().social.socRegVk();
    EXPECT_TRUE(eventually([&] { return phone.page() == PageId::RegSocPage; }));
    EXPECT_THAT(phone.faults(), IsEmpty());
}

TEST_F(FingerOnRealWebView, ADragMovesThePageWhichGlidesOnAndATapReachesIt)
{
    web().showWeb(address + "/", "Help");
    ASSERT_TRUE(reports("0 - 0 0"));
    tap({50, 35});
    ASSERT_TRUE(reports("0 name 0 0"));

    // The page follows the pointer, and stays where the pointer stopped.
    drag({200, 500}, {200, 100}, 10);
    nextFrame();
    send(QEvent::MouseButtonRelease, {200, 100});
    ASSERT_TRUE(reports("400 name 0 0"));

    // A wobble is still a tap.
    drag({100, 230}, {100, 235}, 1);
    send(QEvent::MouseButtonRelease, {100, 235});
    ASSERT_TRUE(reports("395 press 1 0"));

    // Let go while it moves, it glides on for about five times the distance of its last frame.
    drag({200, 500}, {200, 440}, 1);
    send(QEvent::MouseButtonRelease, {200, 440});
    ASSERT_TRUE(eventually([&] { return scrolled() > 455 + 280; }));
    const QDeadlineTimer glide(1s);
    eventually([&] { return glide.hasExpired(); });
    EXPECT_THAT(scrolled() - 455, testing::AllOf(testing::Gt(280), testing::Lt(300)));
    EXPECT_FALSE(view()->property("hasSelection").toBool());

    tap({200, view()->height() - 20});
    EXPECT_TRUE(
        eventually([&] { return view() && view()->property("url").toUrl().path() == "/next"; }));
    EXPECT_THAT(phone.faults(), IsEmpty());
}

/// The desktop's browser, which the tests' display lacks: it takes the addresses and shows no
/// window, so the app's window stays active. Of the toolkit's slots, this one takes an address.
class BrowserBehind final : public QTextBrowser {
public:
    BrowserBehind() { QDesktopServices::setUrlHandler("https", this, "setSource"); }
    ~BrowserBehind() override { QDesktopServices::unsetUrlHandler("https"); }

    int opened = 0;

private:
    void doSetSource(const QUrl&, QTextDocument::ResourceType) override { ++opened; }
};

TEST_F(FingerOnRealWebView, ATapOnThePageBringsTheAppBackFromABrowserThatStayedBehind)
{
    BrowserBehind browser;
    bool isInFront = true;
    phone.stage().deactivated.connect([&] { isInFront = false; });
    phone.stage().activated.connect([&] { isInFront = true; });
    web().showWeb(address + "/", "Help");
    ASSERT_TRUE(reports("0 - 0 0"));

    // As the page asks for it, once as it loads and then for a tap.
    web().openInBrowserForPage("https://med.example/");
    EXPECT_FALSE(isInFront);
    tap({300, 200});
    EXPECT_TRUE(eventually([&] { return isInFront; }));
    web().openInBrowserForPage("https://med.example/");
    EXPECT_EQ(browser.opened, 2);
}

} // namespace
