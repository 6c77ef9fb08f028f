#include "kit/LocalGame.h"
#include "platform/Stage.h"
#include "support/AppTest.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHttpServer>
#include <QKeyEvent>
#include <QSettings>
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

} // namespace
