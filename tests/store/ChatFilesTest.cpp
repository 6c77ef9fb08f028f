/*
 * Checks that each pair of host and login has a chat file of its own, and that files left by
 * earlier builds pass to one account only. The same ChatStore object serves all owners: useChatOf
 * changes the file beneath it, and seen() sums up what that file holds. Tests of earlier files put
 * them in place first and then start the store again, so that it finds them as after an update.
 */
#include "store/StoreFixture.h"

using namespace testing;

namespace {

class ChatOwners : public StoreFixture {
protected:
    ChatOwners()
    {
        // Set before the start, and the same number that leaveEarlierFile gives for its files.
        dbVersion = 3;
        start();
    }

    /// Bob's and troll's doings in the chat of `owner`: bob's message is left unread.
    static void writeChat(ChatStore& chat, const QString& owner)
    {
        // A received message has the partner as its sender; one of the owner's has the owner as
        // sender and bob as partner. Only this first one is not marked as viewed, hence the unread
        // count of 1.
        chat.newMess({.text = "hi " + owner, .sender = "bob", .partner = "bob"});
        chat.newMess({.text = "yo", .sender = owner, .viewed = true, .partner = "bob"});
        chat.newMess(
            {.text = "later", .sender = owner, .viewed = true, .partner = "bob", .sent = false});
        chat.newUser("bob");
        chat.addToBlackList("troll");
    }

    /// The partners, the conversation with bob, the black list and bob's unread count, as the
    /// pages would show them.
    QString seen()
    {
        QStringList partners;
        for (const PartnerRow& partner : chat.getUsers())
            partners << partner.name;
        // Counted before getMess, which marks the conversation as read; the other way round this
        // would be 0. For the same reason a second call of seen() on the same chat reports 0
        // unread.
        const int unread = chat.getNewMess("bob");
        QStringList texts;
        for (const MessageRow& row : chat.getMess("bob"))
            texts.prepend(row.text);
        return partners.join(',') + " | " + texts.join(',') + " | " + chat.getBlackList().join(',')
               + " | " + QString::number(unread);
    }

    /// The file that all accounts shared, as the build before left it when it was killed: its
    /// latest rows still in its log.
    void leaveSharedFile(const std::function<void(ChatStore&)>& write)
    {
        leaveEarlierFile(sharedDb, write);
    }

    // Writes a chat in a folder of its own and copies it to the given path while it is still open,
    // because closing it would let SQLite move the log into the main file and delete the log.
    void leaveEarlierFile(const QString& path, const std::function<void(ChatStore&)>& write)
    {
        // Declared before the file so that it is destroyed after it, once the database is closed.
        const QTemporaryDir earlier;
        const QString written = earlier.filePath("main.db");
        ChatFile file(logs, {[] { return 3; }, [](int) {}});
        file.open(written);
        ChatStore earlierChat(file, [this] { return now; });
        write(earlierChat);
        // SQLite finds the log by the name of the database, so both must be copied under matching
        // names.
        for (const QString suffix : {"", "-wal"})
            ASSERT_TRUE(QFile::copy(written + suffix, path + suffix));
        // An empty log would mean that the rows are already in the main file and the case is not
        // tested.
        ASSERT_GT(QFileInfo(path + "-wal").size(), 0);
    }

    ChatStore& chat = store.chat;
    const QString sharedDb = storage("db/main.db");
};

} // namespace

TEST_F(ChatOwners, EachAccountSeesOnlyItsOwnChatAndNobodyKeepsNone)
{
    store.useChatOf(account("alice"));
    writeChat(chat, "alice");

    store.useChatOf(account("vasya"));
    EXPECT_EQ(seen(), " |  |  | 0");
    EXPECT_FALSE(chat.notSendMess("bob"));
    chat.newMess({.text = "for vasya", .sender = "bob", .partner = "bob"});
    chat.newUser("bob");

    // Without an owner the store stays usable but keeps nothing: the waiting message gets 0
    // instead of its time, and neither it nor the user turns up in a later chat.
    store.useChatOf({});
    EXPECT_EQ(seen(), " |  |  | 0");
    EXPECT_EQ(chat.newMess({.text = "waits", .sender = "x", .partner = "bob", .sent = false}), 0);
    chat.newUser("nobody's");

    // The case of a login makes no difference, so this is the chat that vasya began.
    store.useChatOf(account("Vasya"));
    EXPECT_EQ(seen(), "bob | for vasya |  | 1");

    store.useChatOf(account("ALICE"));
    EXPECT_EQ(seen(), "bob | hi alice,yo,later | troll | 1");
    // The last owner is remembered across a restart, so the chat is open without another
    // useChatOf, whatever the language.
    start("ru");
    EXPECT_THAT(chat.notSendMess("bob"), Optional(Field(&MessageRow::text, "later")));
}

TEST_F(ChatOwners, TheSameLoginOnAnotherHostHasAChatOfItsOwn)
{
    const ChatOwner english = account("alice");
    const ChatOwner russian{"ru.example.org:2058", "alice"};
    store.useChatOf(english);
    writeChat(chat, "alice");

    store.useChatOf(russian);
    EXPECT_EQ(seen(), " |  |  | 0");
    EXPECT_FALSE(chat.notSendMess("bob"));
    chat.newMess({.text = "privet", .sender = "bob", .partner = "bob"});

    // Neither the host nor the login depends on case, while the port below does count: 2059 is
    // another host.
    store.useChatOf({"Quiz.Example.ORG:2058", "Alice"});
    EXPECT_EQ(seen(), "bob | hi alice,yo,later | troll | 1");
    store.useChatOf({"quiz.example.org:2059", "alice"});
    EXPECT_EQ(seen(), " |  |  | 0");
    store.useChatOf(russian);
    EXPECT_EQ(seen(), " | privet |  | 1");
}

TEST_F(ChatOwners, LeavingAHostClosesTheChatOfItsAccountOnly)
{
    store.useChatOf(account("alice"));
    writeChat(chat, "alice");
    // The account is on this very host, only written in another case, so its chat stays open.
    store.useChatOnlyOn("QUIZ.example.org:2058");
    EXPECT_EQ(seen(), "bob | hi alice,yo,later | troll | 1");

    store.useChatOnlyOn("ru.example.org:2058");
    EXPECT_EQ(seen(), " |  |  | 0");
    EXPECT_FALSE(chat.notSendMess("bob"));
    // The closing outlasts a restart: the store does not go back to the account it had left.
    start();
    EXPECT_EQ(store.chatPath(), "");
}

TEST_F(ChatOwners, AnyHostTextNamesAFileInTheFolderOfChats)
{
    const QString folder = QFileInfo(storage("db/x")).absolutePath();
    // These try to climb out of the folder, use characters that file names may not have, or are
    // too long. The last two differ in a single letter far into the name, so merely cutting names
    // short would give them one file.
    const QString hosts[] = {"../../elsewhere:2058", "[::1]:2058", "a/b\\c:2058",
                             QString(300, u'q') + ":2058", QString(299, u'q') + "r:2058"};
    for (const QString& host : hosts) {
        store.useChatOf({host, "alice"});
        chat.newUser(host);
        const QFileInfo file(store.chatPath());
        EXPECT_EQ(file.absolutePath(), folder) << host.toStdString();
        // Many file systems allow 255 per name; 30 are left for endings such as -wal.
        EXPECT_LE(file.fileName().size(), 255 - 30) << host.toStdString();
        // If two hosts shared a file, the partners would include the earlier host as well.
        EXPECT_EQ(seen(), host + " |  |  | 0") << "a file of its own: " << host.toStdString();
    }
}

TEST_F(ChatOwners, AFileOfTheLoginAloneGoesWholeToTheFirstAccountOfThatLogin)
{
    const QString alicesDb = storage("db/main_alice.db");
    // Two earlier files are left: one named after the login alone, the other shared, in which
    // alice has written.
    leaveEarlierFile(alicesDb, [](ChatStore& earlier) { writeChat(earlier, "alice"); });
    leaveSharedFile([](ChatStore& shared) { writeChat(shared, "alice"); });
    start();
    store.useChatOf(account("vasya"));
    EXPECT_EQ(seen(), " |  |  | 0");

    // The first alice to come takes the file of the login, even on another host, and the file is
    // moved, not copied.
    store.useChatOf({"ru.example.org:2058", "ALICE"});
    EXPECT_EQ(seen(), "bob | hi alice,yo,later | troll | 1");
    EXPECT_FALSE(QFile::exists(alicesDb));
    // With that file gone, this alice gets the shared one, since messages in it were sent under
    // her login.
    store.useChatOf(account("alice"));
    EXPECT_EQ(seen(), "bob | hi alice,yo,later | troll | 1") << "the shared file, still hers";
    EXPECT_FALSE(QFile::exists(sharedDb));
    store.useChatOf(account("vasya"));
    EXPECT_EQ(seen(), " |  |  | 0");
}

TEST_F(ChatOwners, TheSharedFileGoesWholeToTheFirstAccountThatWroteInIt)
{
    leaveSharedFile([](ChatStore& shared) { writeChat(shared, "alice"); });
    start();
    // Being first is not enough: the shared file has messages sent by alice, so vasya starts with
    // an empty chat and the file waits.
    store.useChatOf(account("vasya"));
    EXPECT_EQ(seen(), " |  |  | 0");

    store.useChatOf(account("Alice"));
    EXPECT_EQ(seen(), "bob | hi alice,yo,later | troll | 1");
    EXPECT_FALSE(QFile::exists(sharedDb));
    store.useChatOf(account("vasya"));
    EXPECT_EQ(seen(), " |  |  | 0");
}

TEST_F(ChatOwners, ASharedFileInWhichNobodyWroteGoesToTheFirstAccount)
{
    leaveSharedFile([](ChatStore& shared) {
        // The one message comes from the partner, so no sender points to an owner.
        shared.newMess({.text = "welcome", .sender = "bob", .partner = "bob"});
    });
    start();
    store.useChatOf(account("vasya"));
    EXPECT_EQ(seen(), " | welcome |  | 1");
    store.useChatOf(account("alice"));
    EXPECT_EQ(seen(), " |  |  | 0");
}

TEST_F(ChatOwners, ALoginTooLongForAFileNameStillHasAChatOfItsOwn)
{
    // Each of these letters takes two bytes in UTF-8, so the login alone comes to 600 bytes.
    const QString longLogin(300, u'ж');
    store.useChatOf(account(longLogin));
    writeChat(chat, longLogin);
    store.useChatOf(account(QString(299, u'ж') + u'з'));
    EXPECT_EQ(seen(), " |  |  | 0");
    // Upper case leads to the same file, so case is ignored beyond the Latin letters and in names
    // that had to be shortened.
    store.useChatOf(account(longLogin.toUpper()));
    EXPECT_EQ(seen(), "bob | hi " + longLogin + ",yo,later | troll | 1");
    EXPECT_LE(QFileInfo(store.chatPath()).fileName().size(), 255 - 30);
}
