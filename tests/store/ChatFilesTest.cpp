#include "store/StoreFixture.h"

using namespace testing;

namespace {

class ChatOwners : public StoreFixture {
protected:
    ChatOwners()
    {
        dbVersion = 3;
        start();
    }

    /// Bob's and troll's doings in the chat of `owner`: bob's message is left unread.
    static void writeChat(ChatStore& chat, const QString& owner)
    {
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
        const QTemporaryDir earlier;
        const QString path = earlier.filePath("main.db");
        ChatFile file(logs, {[] { return 3; }, [](int) {}});
        file.open(path);
        ChatStore shared(file, [this] { return now; });
        write(shared);
        for (const QString suffix : {"", "-wal"})
            ASSERT_TRUE(QFile::copy(path + suffix, sharedDb + suffix));
        ASSERT_GT(QFileInfo(sharedDb + "-wal").size(), 0);
    }

    ChatStore& chat = store.chat;
    const QString sharedDb = storage("db/main.db");
};

} // namespace

TEST_F(ChatOwners, EachAccountSeesOnlyItsOwnChatAndNobodyKeepsNone)
{
    store.useChatOf("alice");
    writeChat(chat, "alice");

    store.useChatOf("vasya");
    EXPECT_EQ(seen(), " |  |  | 0");
    EXPECT_FALSE(chat.notSendMess("bob"));
    chat.newMess({.text = "for vasya", .sender = "bob", .partner = "bob"});
    chat.newUser("bob");

    store.useChatOf({});
    EXPECT_EQ(seen(), " |  |  | 0");
    EXPECT_EQ(chat.newMess({.text = "waits", .sender = "x", .partner = "bob", .sent = false}), 0);
    chat.newUser("nobody's");

    store.useChatOf("Vasya");
    EXPECT_EQ(seen(), "bob | for vasya |  | 1");

    store.useChatOf("ALICE");
    EXPECT_EQ(seen(), "bob | hi alice,yo,later | troll | 1");
    start("ru");
    EXPECT_THAT(chat.notSendMess("bob"), Optional(Field(&MessageRow::text, "later")));
}

TEST_F(ChatOwners, TheSharedFileGoesWholeToTheFirstAccountThatWroteInIt)
{
    leaveSharedFile([](ChatStore& shared) { writeChat(shared, "alice"); });
    start();
    store.useChatOf("vasya");
    EXPECT_EQ(seen(), " |  |  | 0");

    store.useChatOf("Alice");
    EXPECT_EQ(seen(), "bob | hi alice,yo,later | troll | 1");
    EXPECT_FALSE(QFile::exists(sharedDb));
    store.useChatOf("vasya");
    EXPECT_EQ(seen(), " |  |  | 0");
}

TEST_F(ChatOwners, ASharedFileInWhichNobodyWroteGoesToTheFirstAccount)
{
    leaveSharedFile([](ChatStore& shared) {
        shared.newMess({.text = "welcome", .sender = "bob", .partner = "bob"});
    });
    start();
    store.useChatOf("vasya");
    EXPECT_EQ(seen(), " | welcome |  | 1");
    store.useChatOf("alice");
    EXPECT_EQ(seen(), " |  |  | 0");
}

TEST_F(ChatOwners, ALoginTooLongForAFileNameStillHasAChatOfItsOwn)
{
    const QString longLogin(300, u'ж');
    store.useChatOf(longLogin);
    writeChat(chat, longLogin);
    store.useChatOf(QString(299, u'ж') + u'з');
    EXPECT_EQ(seen(), " |  |  | 0");
    store.useChatOf(longLogin.toUpper());
    EXPECT_EQ(seen(), "bob | hi " + longLogin + ",yo,later | troll | 1");
    EXPECT_LE(QFileInfo(store.chatPath()).fileName().size(), 255 - 30);
}
