#include "host/HostFixture.h"

#include <QDir>

namespace {

class Site : public HostFixture {
protected:
    QString handOver(const QString& name)
    {
        const Fields values(get("/sl_vk2.php?code=" + name).location, "&");
        EXPECT_EQ(values.text(0), "http://server_command/?action=2");
        return values.text(5).section('=', 1);
    }

    QString socialLogin(const QString& dataReply, const QString& login = {})
    {
        const Fields data = Fields(dataReply, "#").from(2);
        return connect().call({"sociallogin", "0", data.text(11), data.text(12), data.text(1),
                               login, login.isEmpty() ? "" : data.text(3), "1"});
    }
};

} // namespace

TEST_F(Site, EveryPageIsThereInBothLanguages)
{
    QFile::copy(folder.filePath("langs/en/acr_tests.db"), folder.filePath("langs/ru/acr_tests.db"));
    for (const char* language : {"en", "ru"}) {
        options.language = language;
        restart();
        for (const char* path :
             {"/app_html/n_help.html", "/app_html/n_about.html", "/app_html/n_dis.html",
              "/diseases/1.html", "/task_help/1_10.html", "/server_command.php", "/authorize",
              "/dialog/oauth", "/o/oauth2/auth", "/oauth/authorize", "/oauth/authorize/",
              "/sl_gl2.php?code=x", "/sl_gl2.php?error=x"})
            EXPECT_THAT(get(path).body, Holds(QString("<html lang=\"%1\">").arg(language))) << path;
    }
    EXPECT_THAT(get("/task_help/1_1.html").body, Holds("K &lt;3.5"));
    EXPECT_EQ(get("/task_help/1_11.html").status, 404);
}

TEST_F(Site, PicturesComeOnlyFromTheirFolders)
{
    QDir(folder.path()).mkpath("site/game");
    for (const char* name : {"site/game/ok.png", "secret.png"})
        QFile(folder.filePath(name)).open(QFile::WriteOnly);
    EXPECT_EQ(get("/game/ok.png").type, "image/png");
    for (const char* path :
         {"/game/er.png", "/game/../../secret.png", "/game/..%2F..%2Fsecret.png", "/data/host.db"})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(Site, OnlyAWholeProposalIsStored)
{
    const auto post = [this](const QByteArray& body) {
        return host->respond({.url = QUrl("/control-qq.php"), .isPost = true, .body = body}).status;
    };
    const QByteArray form = "log=anna&thm=3&text=1%2B1+%26+%D1%8F%3F&ans_c=a&ans_w1=b&ans_w2=c";
    EXPECT_EQ(post(form), 400);
    EXPECT_EQ(post(form + "&ans_w3=d"), 200);
    EXPECT_EQ(stored("SELECT group_concat(text) FROM proposals").toString(), "1+1 & я?");
}

TEST_F(Site, ASocialProfileMakesItsOwnAccountAndOpensOnlyThat)
{
    signUp("anna");
    const QString value = handOver("anna");
    const QString fresh = connect().call({"socialdata", value});
    EXPECT_THAT(fresh, Begins("ok#58#"));
    EXPECT_EQ(connect().call({"socialdata", value}), "error#47");
    EXPECT_EQ(socialLogin(fresh, "anna"), "error#14");
    const QString created = socialLogin(fresh, "anna2");
    EXPECT_THAT(created, Begins("ok#37#anna2#"));
    EXPECT_EQ(socialLogin(fresh, "anna3"), "error#46");
    EXPECT_THAT(signIn("anna2", Fields(created, "#").text(18)), Begins("ok#3#anna2#"));

    const QString known = connect().call({"socialdata", handOver("Anna")});
    EXPECT_THAT(known, Begins("ok#57#"));
    EXPECT_THAT(socialLogin(known), Begins("ok#3#anna2#"));
    EXPECT_EQ(get("/sl_fb2_en.php?code=anna&error=denied").location,
              "http://server_command/?action=1");
}

TEST_F(Site, TheBrowsersReturnWorksOnceBrieflyAndForTheSamePeer)
{
    TestApp& stranger = connect();
    stranger.address = QHostAddress("192.0.2.7");
    get("/sl_gl2.php?code=anna");
    EXPECT_EQ(stranger.call({"socialdata", ""}), "error#47");
    EXPECT_EQ(stranger.call({"socialdata", "127.0.0.1"}), "error#47");
    EXPECT_THAT(connect().call({"socialdata", ""}), Begins("ok#58#"));
    EXPECT_EQ(connect().call({"socialdata", ""}), "error#47");
    get("/sl_gl2.php?code=anna");
    advance(3min);
    EXPECT_EQ(connect().call({"socialdata", ""}), "error#47");
}

TEST_F(Site, TheSignInFormNeverLeadsToAForeignMachine)
{
    EXPECT_THAT(get("/authorize?redirect_uri=http://127.0.0.2:8058/sl_vk2.php").body,
                Holds(R"(action="http://127.0.0.2:8058/sl_vk2.php")"));
    EXPECT_THAT(get("/authorize?redirect_uri=http://evil.example/sl_vk2.php").body,
                Holds(R"(action="/sl_vk2.php")"));
}
