/*
 * Times pages and chat actions on a large store, with the same work on a store of 100 rows as the
 * floor. For the questions, writePackage makes a package that the phone is started from; for the
 * messages, writeChats fills the database of a phone that has already signed in. timeBankPage and
 * timeChat then sample the work on that phone, and addStoreFigure runs one of them for both sizes.
 */
#include "Figure.h"
#include "Samples.h"
#include "Screen.h"

#include "store/Database.h"

#include <QDir>

namespace {

constexpr int smallStore = 100;
constexpr int largeBank = 50'000;
constexpr int largeChat = 100'000;
constexpr int runs = 11;
constexpr double limit = 50;

/// A statement that inserts `values` for each n from 1 to `count`.
QString rows(const QString& table, int count, const QString& values)
{
    // LIMIT ends the recursion, which has no other end. All three arguments go into one call of
    // arg, so a percent sign with a digit inside values would not be taken for a marker.
    return QString("WITH RECURSIVE s(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM s LIMIT %1) "
                   "INSERT INTO %2 SELECT %3 FROM s")
        .arg(QString::number(count), table, values);
}

void write(const QString& path, const QStringList& statements)
{
    Database database;
    database.open(path, Database::Mode::create);
    database.runTogether(statements);
}

void writePackage(const QDir& package, int questions)
{
    package.mkpath("langs/en");
    for (const QString name : {"app.ini", "langs/en/words.txt"})
        QFile::copy(PACKAGE_DIR "/" + name, package.filePath(name));
    // One theme with the id 1, whose questions are in acr_qst_1 and are numbered from 1, so the
    // last id equals questions.
    write(package.filePath("langs/en/acr_tests.db"),
          {"CREATE TABLE thms (id, name)", "INSERT INTO thms VALUES (1, 'Anatomy')",
           "CREATE TABLE acr_qst_1 (id INTEGER PRIMARY KEY, qst TEXT, ans TEXT, correct INTEGER)",
           rows("acr_qst_1", questions,
                R"(n, 'A man of 58 has had crushing chest pain for an hour, which spreads to his )"
                R"(left arm. What does his ECG most likely show?', '[{"text": "Acute myocardial )"
                R"(infarction"}, {"text": "Pericarditis"}, {"text": "Atrial fibrillation"}, )"
                R"({"text": "A normal tracing"}]', 0)")});
}

/// Always the theme's last block and question, which take the longest to reach.
Samples timeBankPage(PageId page, int questions)
{
    // Declared before phone, so that the folder outlives it.
    const QTemporaryDir package;
    writePackage(package.path(), questions);
    Phone phone;
    phone.options.packageDir = package.path();
    phone.start();
    Screen screen(phone);
    Accreditation& acr = phone.features().accreditation;
    // Blocks count from 0: with 100 questions in a block, 50,000 give 499 as the last one and 100
    // give 0. A store smaller than one block would give -1.
    acr.goAcrTestsTrainExam({1, "Anatomy"}, 2 * runs, questions / acr.questionsInBlock - 1);
    acr.acrID = questions;
    const Samples samples = Samples::of(runs, [&] {
        phone.shell().pageSwitch.buildAtOnce(page);
        screen.frame();
    });
    screen.expect(page);
    return samples;
}

/// Half of the messages are in the chat with boris, the rest in 29 others; one in 100 is unread.
void writeChats(Phone& phone, int messages)
{
    // Odd n go to boris; n = 2 goes to player1 and n = 58 to player0. The unread rows, n = 1, 101
    // and so on, are odd, so they are all in the chat with boris.
    const QString partner = "iif(n % 2, 'boris', 'player' || (n / 2 % 29))";
    write(phone.app().store.chatPath(),
          {rows("messages", messages,
                "strftime('%Y-%m-%d %H:%M:%f', 1700000000 + n, 'unixepoch'), " + partner
                    + ", 'Shall we play another round of anatomy tonight?', " + partner
                    + ", n % 100 <> 1, 1"),
           "INSERT INTO users SELECT max(date), foruser FROM messages GROUP BY foruser"});
}

struct ChatAction {
    const char* name;
    // The page that timeChat expects after run; storeMessage opens none, so its action names the
    // main page.
    PageId page;
    void (*run)(Phone&);
};

void openChat(Phone& phone)
{
    phone.features().chat.writeToUser("boris");
    phone.shell().pageSwitch.buildAtOnce(PageId::WriteToUserPage);
}

void openConversations(Phone& phone)
{
    phone.features().chat.goMessages();
    phone.features().chat.partnersArrived({});
    phone.shell().pageSwitch.buildAtOnce(PageId::MessagesPage);
}

void storeMessage(Phone& phone)
{
    phone.features().chat.messageDelivered("boris", "Yes, at eight.");
}

Samples timeChat(const ChatAction& action, int messages)
{
    Phone phone;
    phone.startSignedIn();
    writeChats(phone, messages);
    Screen screen(phone);
    const Samples samples = Samples::of(runs, [&] {
        action.run(phone);
        screen.frame();
    });
    screen.expect(action.page);
    return samples;
}

void addStoreFigure(const std::string& name, const std::function<Samples(int)>& time, int size)
{
    addFigure(name, [=] {
        // Each call sets up a phone and a store of its own. The slowest of 11 runs is held against
        // the fixed limit, so the floor is shown but does not decide the result.
        const double floor = time(smallStore).slowest();
        return Figure{time(size).slowest(), floor, limit};
    });
}

} // namespace

void addStoreFigures()
{
    constexpr std::pair<const char*, PageId> bankPages[] = {
        {"an exam question", PageId::AcrTestsExamThmPage},
        {"a training question", PageId::AcrTestsTrainExamPage},
        {"the 500 blocks", PageId::AcrTestsAllThmPage},
        {"the last block", PageId::AcrTestsAllThmLimPage},
        {"the last question", PageId::AcrTestsIDPage},
    };
    constexpr ChatAction chatActions[] = {
        {"open a chat", PageId::WriteToUserPage, openChat},
        {"open the conversations", PageId::MessagesPage, openConversations},
        {"store a message", PageId::MainPage, storeMessage},
    };
    // bind_front fixes the page and leaves the size open for addStoreFigure to fill in.
    for (const auto& [name, page] : bankPages)
        addStoreFigure(std::string("50,000 questions: ") + name,
                       std::bind_front(timeBankPage, page), largeBank);
    for (const ChatAction& action : chatActions)
        addStoreFigure(std::string("100,000 messages: ") + action.name,
                       std::bind_front(timeChat, action), largeChat);
}
