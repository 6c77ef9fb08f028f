/*
 * Builds throwaway databases in a temporary folder, starts a host on them and plays its clients
 * through in-memory connections. A command enters the host through call(), and the frames that
 * come back gather in the app's inbox, where call() and take() pick them out. The host's clock
 * moves only through advance(), which also gives the host its ticks. signUp() fills in the login
 * and key that ask() sends, so it comes before the signed commands of the game helpers.
 */
#include "host/HostFixture.h"

#include "host/core/Database.h"

#include <QDir>

namespace {

using host::Database;

// Row 0 of each theme holds answers that are no valid JSON. The other texts carry <, !, / and
// [img], so ordinary play also meets characters that mean something in a frame or a page.
void writeBank(const QString& path)
{
    Database db(path, Database::Mode::readWrite);
    db.run("PRAGMA synchronous = OFF");
    db.run("CREATE TABLE thms (id, name)");
    const QString answers = R"([{"text":"right"},{"text":"a<b"},{"text":"1/2!"},{"text":"no"}])";
    for (int theme = 1; theme <= 4; ++theme) {
        const QString table = QString("acr_qst_%1").arg(theme);
        db.run("INSERT INTO thms VALUES (?, ?)", theme, QString("Theme %1").arg(theme));
        db.run("CREATE TABLE " + table + " (id, qst, ans)");
        db.run("INSERT INTO " + table + " VALUES (0, 'Broken', '[{')");
        for (int id = 1; id <= 12; ++id)
            db.run("INSERT INTO " + table + " VALUES (?, ?, ?)", id,
                   QString("Is K <3.5 in %1-%2?[img]7").arg(theme).arg(id), answers);
    }
}

void writeDiseases(const QString& path)
{
    Database db(path, Database::Mode::readWrite);
    for (const char* sql : {
             "PRAGMA synchronous = OFF",
             "CREATE TABLE diseases (id, name, description)",
             "CREATE TABLE symptoms (id, name, description)",
             "CREATE TABLE disease_symptoms (disease, symptom, weight)",
             "INSERT INTO diseases VALUES (1, 'Грипп', 'Вирус'), (2, 'Бронхит', ''), (3, 'Оспа', "
             "'')",
             "INSERT INTO symptoms VALUES (1, 'Кашель', 'Сухой!'), (2, 'Жар', ''), (3, 'Сыпь', '')",
             "INSERT INTO disease_symptoms VALUES (1, 1, 1), (1, 2, 3), (2, 1, 3), (3, 3, 3)",
         })
        db.run(sql);
}

} // namespace

// The reply has to arrive within receive(): it is the frame at the inbox's former end, so older
// frames keep their place. One that came later would count as "no reply", which is why passwords
// are not hashed in the background here.
QString TestApp::call(const QStringList& wordAndFields)
{
    const qsizetype before = inbox.size();
    host->receive(id, wordAndFields.join("*-*-*"));
    return inbox.size() > before ? inbox.takeAt(before) : "no reply";
}

QString TestApp::ask(const QString& word, const QStringList& fields)
{
    return call(QStringList{word, login, key} + fields);
}

QString TestApp::field(int index, const QString& word, const QStringList& fields)
{
    return Fields(ask(word, fields), "#").text(index);
}

QStringList TestApp::take(int okCode)
{
    // The group after the code keeps 3 from matching "ok#35#".
    const QRegularExpression withCode(QString("^ok#%1(#|$)").arg(okCode));
    QStringList taken = inbox.filter(withCode);
    // Frames equal to a taken one match the same code, so removing by text loses no other frame.
    inbox.removeIf([&taken](const QString& frame) { return taken.contains(frame); });
    return taken;
}

HostFixture::HostFixture()
    : options{.gamePort = 0,
              .httpPort = 0,
              .dataFolder = folder.filePath("data"),
              .packageFolder = folder.path(),
              .seed = 1,
              .hasher = host::PasswordHasher::cheapest(),
              .hashInBackground = false}
{
    QDir(folder.path()).mkpath("langs/en");
    QDir(folder.path()).mkpath("langs/ru");
    writeBank(folder.filePath("langs/en/acr_tests.db"));
    writeDiseases(folder.filePath("langs/ru/diseases.db"));
    restart();
}

void HostFixture::restart()
{
    // The old host goes first, so two never share the data folder. The apps refer to this pointer
    // rather than to the host, which lets them connect to the new one with their login, key and
    // inbox kept.
    host.reset();
    host = std::make_unique<host::Host>(options, [this] { return now; });
    for (TestApp& app : apps)
        app.connect();
}

void HostFixture::advance(host::Millis span)
{
    // Up to two minutes pass in ticks of half a second, so 8s makes 16 of them; a longer span is
    // one jump with a single tick.
    const host::Millis step = span > 2min ? span : 500ms;
    for (; span > 0ms; span -= step) {
        now = now.addMSecs(std::min(span, step).count());
        host->tick();
    }
}

TestApp& HostFixture::connect()
{
    // A list keeps earlier references valid as more apps join.
    return apps.emplace_back(host);
}

TestApp& HostFixture::signUp(const QString& login)
{
    TestApp& app = connect();
    const QString reply =
        app.call({"register", "", login + "@example.org", login, "password", "password"});
    EXPECT_THAT(reply, Begins("ok#37#"));
    app.login = login;
    app.key = Fields(reply, "#").text(3);
    app.inbox.clear();
    return app;
}

QString HostFixture::signIn(const QString& login, const QString& password)
{
    return connect().call({"login", "", login, password});
}

host::WebResponse HostFixture::get(const QString& address)
{
    return host->respond({.url = QUrl("http://127.0.0.1" + address)});
}

QString HostFixture::startDuel(TestApp& first, TestApp& second)
{
    first.ask("play");
    second.ask("play");
    second.take(35);
    return Fields(first.take(35).value(0), "#").text(2);
}

void HostFixture::playTurn(TestApp& app, const QString& game, bool right)
{
    for (;;) {
        QString reply = app.ask("startplay", {game});
        if (reply.startsWith("ok#29#"))
            reply = app.ask("choosethm", {game, "1"});
        if (!reply.startsWith("ok#30#"))
            return;
        ASSERT_THAT(app.ask("ansqst", {game, answerIn(recordOf(reply, 3, "!"), right)}),
                    Begins(right ? "ok#32#" : "ok#33#"));
    }
}

void HostFixture::playOut(TestApp& app, const QString& game, bool right)
{
    // At most four turns are played. Field 13 of the game's record above zero ends it sooner, and
    // the 8s give the house players time to move.
    for (int turn = 0; turn < 4; ++turn) {
        if (recordOf(app.ask("getgame", {game}), 2, "!").integer(13) > 0)
            return;
        playTurn(app, game, right);
        advance(8s);
    }
}

void HostFixture::setCoins(const TestApp& app, int coins)
{
    stored(QString("UPDATE players SET coins = %1 WHERE login = '%2'").arg(coins).arg(app.login));
}

QVariant HostFixture::stored(const QString& sql)
{
    Database db(options.dataFolder + "/host.db", Database::Mode::readWrite);
    return db.column<QVariant>(sql).value(0);
}

QString answerIn(const Fields& record, bool right, int firstAnswerField)
{
    // With "right" in field 5 and the answers starting at field 3, the number is 5 - 3 + 1 = 3.
    return QString::number(record.all().indexOf(right ? "right" : "no") - firstAnswerField + 1);
}
