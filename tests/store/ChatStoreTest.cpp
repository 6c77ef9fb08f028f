/*
 * Checks the chat of a single account, anna: the order of messages, unread counts, the queue of
 * unsent messages, the two lists and deletion. Small cases go through the fixture's helpers, which
 * write messages in both directions and read a conversation back. Larger ones are filled straight
 * into the tables with times of their own. The clock stands still within a test, so messages
 * written one after another share the same time.
 */
#include "store/StoreFixture.h"

using namespace testing;

namespace {

class Chat : public StoreFixture {
protected:
    Chat()
    {
        // The store has to run before it can open the chat of an account.
        start();
        store.useChatOf(account("anna"));
    }

    // Stores a message as it comes from a partner: unread, and with that partner as the sender.
    qint64 receive(const QString& text, const QString& from = "bob")
    {
        return chat.newMess({.text = text, .sender = from, .partner = from});
    }

    // Stores a message of anna's that could not be sent yet. It counts as viewed, so it does not
    // add to the unread messages, and the result is its time in milliseconds.
    qint64 leaveWaiting(const QString& text, const QString& to = "bob")
    {
        chat.newUser(to);
        return chat.newMess(
            {.text = text, .sender = "anna", .viewed = true, .partner = to, .sent = false});
    }

    QStringList conversation(const QString& partner = "bob")
    {
        QStringList oldestFirst;
        // Reading the conversation also marks it as read, so unread counts must be taken before
        // this is called.
        for (const MessageRow& row : chat.getMess(partner))
            oldestFirst.prepend(row.text);
        return oldestFirst;
    }

    ChatStore& chat = store.chat;
};

} // namespace

TEST_F(Chat, MessagesOfTheSameTimeKeepTheirOrderAndTheirTime)
{
    QStringList texts;
    for (int number = 0; number < 12; ++number) {
        texts << QString::number(number);
        // Numbers 2, 5, 8 and 11 are anna's own, which leaves 8 of the 12 unread.
        number % 3 == 2 ? leaveWaiting(texts.last()) : receive(texts.last());
    }
    EXPECT_EQ(chat.getNewMessDate(now), 8);
    EXPECT_EQ(chat.getNewMessDate(now.addMSecs(-1)), 0);
    // The times are equal, so something other than the time must keep the order.
    EXPECT_EQ(conversation(), texts);
    EXPECT_THAT(chat.getMess("bob"), Each(Field(&MessageRow::date, now)));
}

TEST_F(Chat, AMessageWithADateTakesItsPlaceInTimeWhateverItsZone)
{
    receive("now");
    // At an offset of three hours the same moment has another clock reading, so sorting by that
    // reading could misplace it.
    chat.newMess({.text = "earlier",
                  .sender = "bob",
                  .partner = "bob",
                  .date = now.addSecs(-1).toOffsetFromUtc(3 * 3600)});
    EXPECT_THAT(conversation(), ElementsAre("earlier", "now"));
}

TEST_F(Chat, TextsComeBackAsWritten)
{
    // The quotes and dashes would end or comment out a statement if names were pasted into the
    // SQL.
    const QString name = "o'x\"; --";
    // 007 would come back as 7 if the column turned it into a number, and an empty text must still
    // count as a message.
    const QStringList texts{"'); DROP TABLE messages; --", "<b>#1*</b> 😀 שלום", "007", ""};
    for (const QString& text : texts)
        receive(text, name);
    EXPECT_EQ(conversation(name), texts);
}

TEST_F(Chat, OpeningShowsTheNewestThirtyAndReadsAll)
{
    sql(store.chatPath(),
        {fill("messages", 45, "datetime(n, 'unixepoch'), 'bob', n, 'bob', 0, 1")});
    receive("other", "eve");
    EXPECT_EQ(chat.getNewMess("bob"), 45);
    const QStringList shown = conversation();
    ASSERT_THAT(shown, SizeIs(30));
    // Of the texts 1 to 45 the newest thirty are 16 to 45. The fifteen not shown are marked as
    // read as well.
    EXPECT_EQ(shown.first(), "16");
    EXPECT_EQ(chat.getNewMess("bob"), 0);
    EXPECT_EQ(chat.getNewMess("eve"), 1);
}

TEST_F(Chat, WaitingMessagesLeaveOneAtATimeOldestFirst)
{
    EXPECT_EQ(receive("hello"), 0);
    leaveWaiting("first");
    EXPECT_EQ(leaveWaiting("second"), now.toMSecsSinceEpoch());
    leaveWaiting("elsewhere", "eve");
    EXPECT_THAT(chat.notSendUsers("anna"), ElementsAre("bob", "eve"));
    EXPECT_THAT(chat.notSendUsers("someone else"), IsEmpty());

    // Each call hands out one message and takes it off the queue, so the third finds nothing and
    // bob leaves the list of partners with waiting messages.
    EXPECT_THAT(chat.notSendMess("bob"), Optional(Field(&MessageRow::text, "first")));
    EXPECT_THAT(chat.notSendMess("bob"), Optional(Field(&MessageRow::text, "second")));
    EXPECT_FALSE(chat.notSendMess("bob"));
    EXPECT_THAT(chat.notSendUsers("anna"), ElementsAre("eve"));
}

TEST_F(Chat, ListsAreCappedAndPutTheLatestFirst)
{
    // The times are seconds after the start of 1970, so these rows are older than what is added
    // below.
    sql(store.chatPath(),
        {fill("users", 60, "datetime(n, 'unixepoch'), 'p' || n"),
         fill("blacklist", 60, "datetime(n, 'unixepoch'), 'p' || n"),
         fill("messages", 25, "datetime(n, 'unixepoch'), 'anna', '', 'p' || n, 1, 0")});
    // p2 and p1 are already listed: adding them again moves them to the front instead of doubling
    // them. The three share one time, so the last one added comes first.
    for (const QString name : {"p2", "new", "p1"}) {
        chat.newUser(name);
        chat.addToBlackList(name);
    }
    ASSERT_THAT(chat.getUsers(), SizeIs(30));
    EXPECT_THAT(chat.getUsers().front(), FieldsAre(now, "p1"));
    EXPECT_THAT(chat.getBlackList(), SizeIs(50));
    EXPECT_THAT(chat.getBlackList().mid(0, 4), ElementsAre("p1", "new", "p2", "p60"));
    EXPECT_THAT(chat.notSendUsers("anna"), SizeIs(20));
}

TEST_F(Chat, TheOwnLoginIsTakenOffTheBlackList)
{
    chat.addToBlackList("anna");
    chat.addToBlackList("bob");
    // The question about the own login also removes it, which is why the list below holds just
    // bob.
    EXPECT_FALSE(chat.blackListExist("anna", "anna"));
    EXPECT_TRUE(chat.blackListExist("bob", "anna"));
    EXPECT_THAT(chat.getBlackList(), ElementsAre("bob"));
}

TEST_F(Chat, DeletingAConversationSparesTheOthers)
{
    receive("in");
    leaveWaiting("out");
    leaveWaiting("kept", "eve");
    chat.deleteConversation("bob", "anna");
    EXPECT_THAT(conversation(), IsEmpty());
    EXPECT_FALSE(chat.userExist("bob"));
    EXPECT_THAT(conversation("eve"), ElementsAre("kept"));
    EXPECT_TRUE(chat.userExist("eve"));
}

TEST_F(Chat, AnUnreadableDateComesBackInvalid)
{
    // The row goes in by SQL, as newMess takes a date and not a text; an unreadable one does not
    // lose the message.
    sql(store.chatPath(), {"INSERT INTO messages VALUES ('soon', 'bob', 'x', 'bob', 0, 1)"});
    EXPECT_FALSE(chat.getMess("bob").at(0).date.isValid());
}
