/*
 * Checks what the store does with its files across starts: creating them, migrating older forms,
 * setting damaged ones aside and keeping a copy for each language. Most tests first put the files
 * and dbVersion into some state, then call start(), pick an account with useChatOf() and use the
 * chat. They judge the result by the chat itself, by the logged events and by reading the files
 * through a separate connection.
 */
#include "store/StoreFixture.h"

#include <csignal>

#include <sys/resource.h>

using namespace testing;

namespace {

/// No file of the process can be written while it lasts, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit none = saved;
        // Only the soft limit drops to 0. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        none.rlim_cur = 0;
        // Else the process would end at the first write past the limit.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        // The limit goes back before the handler. In the other order, a write between the two
        // calls could end the process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

class StoreFiles : public StoreFixture {
protected:
    /// The file that all accounts shared, as the first version left it.
    void writeFirstVersion()
    {
        sql(sharedDb,
            {"CREATE TABLE messages (date DATETIME, sender VARCHAR(20), message TEXT, "
             "foruser VARCHAR(20), viewed INT(1), PRIMARY KEY (date,sender))",
             "CREATE TABLE users (date DATETIME, name VARCHAR(20), PRIMARY KEY (name))",
             "INSERT INTO messages VALUES ('1970-01-02 00:00:01', 'bob', 'old', 'bob', 0)"});
    }

    // Needs a chat without messages of eve and with no one but troll on the blacklist, because
    // both results are matched exactly.
    void expectChatWorks()
    {
        store.chat.newMess({.text = "hi", .sender = "eve", .partner = "eve"});
        store.chat.newUser("eve");
        store.chat.addToBlackList("troll");
        EXPECT_THAT(store.chat.getMess("eve"), SizeIs(1));
        EXPECT_THAT(store.chat.getBlackList(), ElementsAre("troll"));
        EXPECT_EQ(dbVersion, 3);
    }

    void expectOldMessageKept()
    {
        // The stored 1970-01-02 00:00:01 is one day and one second after the epoch in UTC: 86400 +
        // 1 = 86401.
        EXPECT_THAT(store.chat.getMess("bob"),
                    ElementsAre(FieldsAre(QDateTime::fromSecsSinceEpoch(86401), "bob", "old", true,
                                          true, 1)));
    }

    const QString sharedDb = storage("db/main.db");
    // The name joins login and host. The colon before the port is percent-encoded as %3A.
    const QString annasDb = storage("db/main_anna@quiz.example.org%3A2058.db");
};

} // namespace

TEST_F(StoreFiles, TheFirstStartCreatesThemAndLaterOnesLeaveThemAlone)
{
    start();
    store.useChatOf(account("anna"));
    expectChatWorks();
    EXPECT_EQ(QImage::fromData(readFile(storage("PI128")), "PNG"), picture());

    // Bytes that are no picture show whether a later start writes the file anew.
    writeFile(storage("PI128"), "kept");
    store.closeAll(); // Until then the chat file's latest pages may lie in its log.
    const QByteArray before = readFile(annasDb);
    start("ru");
    EXPECT_EQ(readFile(annasDb), before);
    EXPECT_EQ(readFile(storage("PI128")), "kept");
    // useChatOf() is not called again: the account chosen before has to outlast the restart.
    EXPECT_THAT(store.chat.getBlackList(), ElementsAre("troll"));
}

TEST_F(StoreFiles, TheFirstVersionIsMigratedInOneStart)
{
    writeFirstVersion();
    dbVersion = 1;
    start();
    EXPECT_EQ(dbVersion, 3); // Before any file of an account is made.
    store.useChatOf(account("anna"));
    // Failed steps are logged with "db " in front, so no such line means that both steps, 1 to 2
    // and 2 to 3, went through.
    EXPECT_THAT(events, Not(Contains(StartsWith("db "))));
    expectOldMessageKept();
    expectChatWorks();
}

TEST_F(StoreFiles, AFailedMigrationIsLoggedAndPassed)
{
    start();
    store.useChatOf(account("anna"));
    // Sets the version back while the file stays new, so the next start repeats a step whose
    // blacklist table already exists. The version must still reach 3.
    dbVersion = 2;
    start();
    expectLogged("db change error, table blacklist already exists");
    expectChatWorks();
}

TEST_F(StoreFiles, AFileLeftBehindItsVersionByAKillIsCompleted)
{
    writeFirstVersion();
    // The version will say 3 while the file still has its first form and even lacks a table, so
    // the number alone cannot tell what is to be added.
    sql(sharedDb, {"DROP TABLE users"});
    dbVersion = 3;
    start();
    store.useChatOf(account("anna"));
    expectOldMessageKept();
    expectChatWorks();
}

TEST_F(StoreFiles, AChatFileThatCouldNotGetItsIndexesStillStoresAndReadsChat)
{
    // All tables and columns are there, and just the indexes are missing.
    sql(annasDb, {"CREATE TABLE messages (date DATETIME, sender VARCHAR(20), message TEXT, "
                  "foruser VARCHAR(20), viewed INT(1), sended INT(1) DEFAULT 1, "
                  "PRIMARY KEY (date,sender))",
                  "CREATE TABLE users (date DATETIME, name VARCHAR(20), PRIMARY KEY (name))",
                  "CREATE TABLE blacklist (date DATETIME, name VARCHAR(20), PRIMARY KEY (name))"});
    dbVersion = 3;
    start();
    store.useChatOf(account("anna"));
    {
        // The limit lasts for this block alone. The read must succeed although the indexes cannot
        // be written.
        const FullDisk full;
        EXPECT_THAT(store.chat.getUsers(), IsEmpty());
    }
    expectLogged("db open error");

    ChatStore& chat = store.chat;
    chat.newUser("bob");
    chat.newMess({.text = "unread", .sender = "bob", .partner = "bob"});
    EXPECT_NE(chat.newMess({.text = "waits", .sender = "anna", .partner = "bob", .sent = false}),
              0);
    // Of the two messages in this conversation, only the one from bob counts as new.
    EXPECT_EQ(chat.getNewMess("bob"), 1);
    EXPECT_THAT(chat.notSendUsers("anna"), ElementsAre("bob"));
    EXPECT_THAT(chat.notSendMess("bob"), Optional(Field(&MessageRow::text, "waits")));
    // Reading the conversation marks its messages as viewed, so the count of new ones falls from 1
    // to 0 and stays there after the restart.
    EXPECT_THAT(chat.getMess("bob"), SizeIs(2));
    EXPECT_EQ(chat.getNewMess("bob"), 0);

    start();
    EXPECT_EQ(chat.getNewMess("bob"), 0);
    // The indexes that SQLite makes for PRIMARY KEY have a NULL sql and are left out here. The
    // three others appear once a start finds the disk writable.
    EXPECT_THAT(sql(annasDb, {"SELECT name FROM sqlite_master WHERE type = 'index' AND sql NOTNULL "
                              "ORDER BY name"})
                    .firstColumn(),
                ElementsAre("conversations", "unread", "waiting"));
}

TEST_F(StoreFiles, EveryDamagedChatFileIsKeptBesideANewOne)
{
    store.useChatOf(account("anna"));
    for (const QByteArray number : {"1", "2"}) {
        store.closeAll();
        // Each round fills the file with another digit, so the two kept copies can be told apart
        // and neither may overwrite the other.
        writeFile(annasDb, number.repeated(5000));
        start();
        expectChatWorks();
        expectLogged("db damaged");
    }
    EXPECT_EQ(readFile(annasDb + ".damaged-1"), QByteArray(5000, '1'));
    EXPECT_EQ(readFile(annasDb + ".damaged-2"), QByteArray(5000, '2'));
}

TEST_F(StoreFiles, DamageDeepInTheChatFileLosesNoNewMessage)
{
    constexpr int schemaPageSize = 4096;
    start();
    store.useChatOf(account("anna"));
    store.closeAll();
    const QByteArray sound = readFile(annasDb);
    // Keeps the first page, with the file header and the schema, and fills the rest up to the old
    // size with x. Of 12288 bytes, 4096 would stay and 8192 be replaced. The file thus still looks
    // like a database at first sight.
    const QByteArray damaged = sound.left(schemaPageSize).leftJustified(sound.size(), 'x');
    writeFile(annasDb, damaged);
    start();
    expectChatWorks();
    EXPECT_EQ(readFile(annasDb + ".damaged-1"), damaged);
}

TEST_F(StoreFiles, AChatFileThatCannotBeOpenedIsNotTakenForDamaged)
{
    // A folder in the file's place makes opening fail without any damaged content.
    QDir().mkpath(annasDb);
    start();
    store.useChatOf(account("anna"));
    // The write must fail loudly, and the folder must stay where it is instead of being moved
    // aside as damaged.
    EXPECT_THROW(store.chat.newUser("bob"), SqlError);
    expectLogged("db open error");
    EXPECT_TRUE(QFileInfo(annasDb).isDir());
}

TEST_F(StoreFiles, EachLanguageKeepsAWritableCopyOfItsOwn)
{
    for (const QString code : {"en", "ru"}) {
        const QString original = packaged(code + "/u_acr_tests.db");
        sql(original, {"CREATE TABLE choosed (id, thm)", "CREATE TABLE errors (id, thm)"});
        // A copy that took over this permission would refuse the writes below, so the test also
        // checks that the owner may write to the copy.
        QFile::setPermissions(original, QFile::ReadOwner);
    }
    start("ru");
    for (const int theme : {1, 2}) {
        store.accreditation.AcrUAddChoosed(theme, 7);
        store.accreditation.AcrUAddError(theme, 8);
    }
    start("en");
    start("ru");
    store.accreditation.AcrURemChoosed(1, 7);
    store.accreditation.AcrURemError(2, 8);

    const QString both =
        "SELECT id || '/' || thm FROM (SELECT * FROM choosed UNION ALL SELECT * FROM errors)";
    // Added were 7/1 and 7/2 as chosen, 8/1 and 8/2 as errors. Removing 7/1 and 8/2 after two
    // changes of language leaves these two.
    EXPECT_THAT(sql(storage("db/u_acr_tests_ru.db"), {both}).firstColumn(),
                ElementsAre("7/2", "8/1"));
    EXPECT_THAT(sql(storage("db/u_acr_tests_en.db"), {both}), IsEmpty());
    EXPECT_TRUE(QFile::permissions(storage("db/u_acr_tests_en.db")) & QFile::WriteOwner);
}
