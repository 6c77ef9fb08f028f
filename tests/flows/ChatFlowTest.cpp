/*
 * Plays the host to a signed-in app: tests push reply frames, tap and type on the pages, then
 * compare the bubbles, the badge and the commands the host received. Here ok#10 brings a text from
 * a partner, ok#11 confirms one sent, and error#19 leaves one waiting. A waiting text goes out
 * again after ten updates have led to a getonline2 question, an ok#49 answer has called its
 * partner online, and the clock has moved on. The later tests switch accounts or hosts and check
 * that each sees only its own chats.
 */
#include "shell/Formatting.h"
#include "support/AppTest.h"
#include "support/Sql.h"

namespace {

class ChatFlow : public SignedInTest {
protected:
    ChatStore& store() { return features().store.chat; }

    void openChat(const QString& partner)
    {
        features().chat.writeToUser(partner);
        settle();
    }

    /// From the top of the page down; a faded one ends in " (waits)".
    QStringList bubbles()
    {
        // Keyed by height, so the result runs from the top down whatever the order of the nodes;
        // two sprites at the same height would leave just one entry.
        std::map<qreal, QString> byPlace;
        for (const Node* node : shell().content.nodes())
            if (dynamic_cast<const SpriteD*>(node) && node->name() != "input")
                byPlace[node->y()] = dynamic_cast<Label&>(*node->nodes().front()).text()
                                     + (node->alpha() < 1 ? " (waits)" : "");
        QStringList texts;
        for (const auto& [y, text] : byPlace)
            texts << text;
        return texts;
    }

    void pushUpdates(int count, int points = 3000)
    {
        for (int update = 0; update < count; ++update)
            host().push(QString("ok#19#0#A#O#U#T#7#%1#1#1####100#0#0##,,,").arg(points));
    }

    void reportOnline(const QString& flags)
    {
        // The tenth update makes the app ask who is online, so the answer pushed next has a
        // question to belong to. Its flags stand in the order of the partners asked, split by an
        // exclamation mark.
        pushUpdates(10);
        host().push("ok#49#" + flags);
    }

    void sendWithoutConnection(const QString& text)
    {
        host().isUp = false;
        host().close();
        type("input", text);
        tap(">");
    }

    void tamper(const QString& statement) { sql(app().store.chatPath(), {statement}); }

    void signOut()
    {
        tapMenuItem(ln("Settings"));
        settle();
        tap(ln("Exit"));
        settle();
    }

    void signIn(const QString& login)
    {
        // Pushes the host's answer without a login command before it. Forgetting the earlier
        // commands lets a test compare the whole record from here on.
        host().push("ok#3#" + login + "#key#7#U#3000");
        settle();
        host().forget();
    }

    /// On the host of that language.
    void signInWithFlag(const QString& language, const QString& login)
    {
        features().account.setLangVal(language);
        open(PageId::LoginPage);
        features().account.tryLogin(login, "secret");
        settle();
        signIn(login);
    }

    void openConversations(const QString& onlineFlags = {})
    {
        tap(shell().statusBar.messages.button);
        if (!onlineFlags.isEmpty())
            host().push("ok#26#" + onlineFlags);
        settle();
    }
};

TEST_F(ChatFlow, ANewConversationFromTheBadgeToTheDeliveredMessage)
{
    tap(shell().statusBar.messages.button);
    settle();
    EXPECT_THAT(texts(), ElementsAre(ln("NewMess"), ln("Empty")));
    tap(ln("NewMess"));
    settle();
    tap("Next");
    type("input", "BORIS");
    tap("Next");
    host().push("ok#27#boris");
    settle();
    EXPECT_EQ(title(), "boris");

    tap(">");
    EXPECT_EQ(notice(), ln("EnterMess"));
    type("input", "hello");
    finger().key(Qt::Key_Return);
    EXPECT_THAT(bubbles(), IsEmpty());
    host().push("ok#11#boris#hello");
    EXPECT_THAT(texts(), ElementsAre(">", "hello", formatDate(clock().now())));
    EXPECT_EQ(named<Input>("input").text(), "");
    EXPECT_THAT(host().received("getonline"), IsEmpty());
    EXPECT_THAT(host().received("userexist"), ElementsAre("anna|key|BORIS"));
    // The last field tells a typed text, 2, from a waiting one sent again, which carries 1 in the
    // tests below.
    EXPECT_THAT(host().received("sendmess"), ElementsAre("anna|key|boris|hello|2"));
}

TEST_F(ChatFlow, OnlyTheOpenChatGetsBubblesAndTheOthersCountAsUnread)
{
    openChat("boris");
    host().push("ok#10#boris#seen");
    host().push("ok#60#vera[][]one[]1700000000*vera[][]two[]1700000000");
    host().push("ok#11#oleg#to another");
    EXPECT_THAT(bubbles(), ElementsAre("seen"));
    EXPECT_EQ(shell().statusBar.messages.label.text(), "3");

    pressBack();
    EXPECT_THAT(host().received("getonline"), ElementsAre("anna|key|oleg#vera#boris"));
    // Flags are matched by position: 0!1!0 against oleg, vera, boris puts only vera online.
    host().push("ok#26#0!1!0");
    settle();
    EXPECT_EQ(texts().join('|'), "New message|0|oleg|Offline|x|Profile|2|vera|Online|x|Profile|"
                                 "0|boris|Offline|x|Profile");
    EXPECT_EQ(features().counters.newMessages, 0);

    tap("vera");
    host().push("ok#10#vera#during the fade");
    settle();
    EXPECT_THAT(bubbles(), ElementsAre("during the fade", "two", "one"));
}

TEST_F(ChatFlow, StoredTextsComeBackAsWrittenAndAGrowingChatScrolls)
{
    // Holds the separators of the protocol, an escaped one, markup, SQL, right-to-left letters and
    // an emoji, which a missing or doubled escape between store and bubble would alter.
    const QStringList written{"a#b*c%23", "<u>x</u> &amp; '; DROP TABLE messages;--", "שלום 😀"};
    for (const QString& text : written)
        store().newMess({.text = text, .sender = "boris", .partner = "boris"});
    // A time that is no number: the row must be left out without costing the readable ones.
    tamper("INSERT INTO messages VALUES ('soon', 'boris', 'undated', 'boris', 0, 1)");
    openChat("boris");
    EXPECT_THAT(bubbles(), ElementsAre(written[2], written[1], written[0]));

    for (int count = 0; count < 12; ++count)
        host().push("ok#10#boris#more");
    EXPECT_GT(shell().scroller.contH, 15 * 4 * shell().layout.PADDING);
}

TEST_F(ChatFlow, WaitingMessagesGoOutOneASecondOldestFirst)
{
    openChat("boris");
    host().push("error#19#boris#first");
    host().push("error#19#boris#second");
    host().push("error#19#vera#hers");
    // Nine updates are one short of the question. The tenth asks for boris once although two texts
    // wait for him.
    pushUpdates(9);
    EXPECT_THAT(host().received("getonline2"), IsEmpty());
    pushUpdates(1);
    EXPECT_THAT(host().received("getonline2"), ElementsAre("anna|key|boris#vera"));

    // boris is online and vera is not, so hers stays behind. After one second only the older of
    // his two has lost its fade.
    host().push("ok#49#1!0");
    advance(1s);
    EXPECT_THAT(bubbles(), ElementsAre("second (waits)", "first"));
    advance(3s);
    EXPECT_THAT(host().received("sendmess"),
                ElementsAre("anna|key|boris|first|1", "anna|key|boris|second|1"));

    // The last answer had called boris online, yet after this refusal the new text still waits
    // three seconds later.
    host().push("error#19#boris#gone again");
    advance(3s);
    EXPECT_THAT(bubbles(), ElementsAre("gone again (waits)", "second", "first"));
}

TEST_F(ChatFlow, RecipientsCountAsOnlineUntilTheNextAnswerSaysOtherwise)
{
    for (const char* text : {"first", "second", "third"})
        host().push(QString("error#19#boris#") + text);
    reportOnline("1");
    advance(1s);
    // Asks again while two texts are still to go. The earlier answer holds until the new one
    // comes, so the second goes out; then the 0 stops the third.
    pushUpdates(10);
    EXPECT_THAT(host().received("getonline2"), ElementsAre("anna|key|boris", "anna|key|boris"));
    advance(1s);
    host().push("ok#49#0");
    advance(3s);

    EXPECT_THAT(host().received("sendmess"),
                ElementsAre("anna|key|boris|first|1", "anna|key|boris|second|1"));
}

TEST_F(ChatFlow, AResendThatFailsWaitsAgainInItsOldPlace)
{
    openChat("boris");
    host().push("error#19#boris#hi");
    host().push("ok#10#boris#later");
    reportOnline("1");
    advance(1s);
    // Same partner and text as the resend under way, so it fades the old bubble again below the
    // later one instead of adding a third.
    host().push("error#19#boris#hi");
    EXPECT_THAT(bubbles(), ElementsAre("later", "hi (waits)"));

    reportOnline("1");
    advance(1s);
    host().isUp = false;
    // With the host gone no verdict on the resend can come, and the next command takes its place;
    // the text must go back to waiting.
    host().hangUp();
    features().players.showUserInfo("boris"); // Displaces the resend, which is still unanswered.
    openChat("boris");
    EXPECT_THAT(bubbles(), ElementsAre("later", "hi (waits)"));
}

TEST_F(ChatFlow, ATextTypedAnewIsNotTakenForItsEarlierResend)
{
    openChat("boris");
    host().push("error#19#boris#hi");
    reportOnline("1");
    advance(1s);
    // Comes between the resend and the typed text, so the refusal that follows belongs to the
    // typed one: a new bubble waits on top and the earlier stays sent.
    host().push("ok#14");
    type("input", "hi");
    tap(">");
    host().push("error#19#boris#hi");
    EXPECT_THAT(bubbles(), ElementsAre("hi (waits)", "hi"));
}

TEST_F(ChatFlow, AtMostTenWaitingMessagesGoOutInOneTick)
{
    for (int partner = 0; partner < 12; ++partner)
        host().push(QString("error#19#player%1#hi").arg(partner));
    reportOnline(QString("1!").repeated(12));
    advance(1s);
    EXPECT_EQ(host().received("sendmess").size(), 10);
    advance(1s);
    EXPECT_EQ(host().received("sendmess").size(), 12);
}

TEST_F(ChatFlow, NoMessageIsLostWhileThereIsNoConnection)
{
    openChat("boris");
    host().push("error#19#boris#old");
    reportOnline("1");
    sendWithoutConnection("typed");
    advance(10s);
    EXPECT_THAT(bubbles(), ElementsAre("typed (waits)", "old (waits)"));

    host().isUp = true;
    advance(4s);
    // Only the login is answered here. The ok#49 from before the loss still counts, since both
    // texts then go out, oldest first, without a new one.
    host().push("ok#3#anna#key#7#U#3000");
    advance(3s);
    EXPECT_THAT(host().received("sendmess"),
                ElementsAre("anna|key|boris|old|1", "anna|key|boris|typed|1"));
}

TEST_F(ChatFlow, AFailedWriteIsLoggedAndTheNextFrameIsHandled)
{
    tamper("DROP TABLE messages");
    // Both frames come in one block of bytes. The first cannot be stored, and the notice of the
    // second shows that reading went on.
    host().pushBytes("[*-**ok#10#boris#hi**-*][*-**ok#62**-*]");
    EXPECT_EQ(notice(), ln("UserAdded"));
    EXPECT_EQ(faults().size(), 1);
    eventLog.clear();
}

TEST_F(ChatFlow, BlockingDeletesTheConversationAndDropsWhatFollows)
{
    host().push("ok#10#boris#spam");
    host().push("ok#43#boris");
    settle();
    tap(ln("ToBL"));
    settle();
    tap("Add");
    settle();
    EXPECT_FALSE(shell().windows.isAnyShown());
    // Tries a single text, a batch, a confirmed one and a waiting one. The count of 1 below is the
    // spam from before the blocking.
    for (const char* frame :
         {"ok#10#boris#a", "ok#60#boris[][]b", "ok#11#boris#c", "error#19#boris#d"})
        host().push(frame);
    EXPECT_EQ(features().counters.newMessages, 1);
    EXPECT_THAT(store().getUsers(), IsEmpty());

    // With 2999 points and a blocked partner both hindrances hold. The block is named first; once
    // it is lifted, the points are.
    pushUpdates(1, 2999);
    openChat("boris");
    EXPECT_THAT(texts(), ElementsAre(ln("UserInBlackList"), ln("Empty")));
    open(PageId::BlackListPage);
    tapNamed("invcl_0");
    settle();
    openChat("boris");
    EXPECT_THAT(texts(), ElementsAre(ln("NeedScoreForMess"), ln("Empty")));
}

TEST_F(ChatFlow, DeletingTheChatWithOneselfSparesWhatOneWroteToOthers)
{
    host().push("ok#11#boris#kept");
    // anna is the sender of both texts but the partner of only this one, so deleting by sender
    // would take the text to boris too.
    host().push("ok#11#anna#note");
    open(PageId::MessagesPage, "anna/1/0");
    tap("x");
    settle();
    tap("Delete");
    EXPECT_THAT(host().received("getonline"), ElementsAre("anna|key|boris"));
    EXPECT_THAT(store().getMess("anna"), IsEmpty());
    EXPECT_EQ(store().getMess("boris").size(), 1);
}

TEST_F(ChatFlow, AnotherAccountOnThePhoneSeesNoneOfTheChatsAndTheirOwnerGetsThemBack)
{
    host().push("ok#10#boris#for anna");
    host().push("ok#10#boris#again");
    host().push("ok#11#boris#from anna");
    host().push("error#19#oleg#waits");
    features().blackList.addToBlackListBt("troll");
    signOut();
    // Belongs to no account: anna's list later counts 2 unread from boris, not 3, and his chat
    // lacks this text.
    host().push("ok#10#boris#while nobody is signed in");

    signIn("vera");
    openConversations();
    EXPECT_THAT(texts(), ElementsAre(ln("NewMess"), ln("Empty")));
    open(PageId::BlackListPage);
    EXPECT_THAT(texts(), ElementsAre(ln("Empty")));
    host().push("ok#10#boris#for vera");
    EXPECT_EQ(shell().statusBar.messages.label.text(), "1");
    // anna has a text waiting for oleg as well, so the single sendmess below shows that hers
    // stayed behind.
    host().push("error#19#oleg#vera's");
    reportOnline("1");
    advance(1s);
    EXPECT_THAT(host().received("sendmess"), ElementsAre("vera|key|oleg|vera's|1"));

    signOut();
    signIn("Anna");
    openConversations("0!1");
    EXPECT_EQ(texts().join('|'), "New message|0|oleg|Offline|x|Profile|2|boris|Online|x|Profile");
    tap("boris");
    settle();
    EXPECT_THAT(bubbles(), ElementsAre("from anna", "again", "for anna"));
    open(PageId::BlackListPage);
    EXPECT_TRUE(sees("troll"));
}

TEST_F(ChatFlow, TheSameLoginOnTheOtherLanguagesHostHasChatsOfItsOwn)
{
    host().push("ok#10#boris#for anna");
    host().push("error#19#oleg#waits");
    signOut();

    signInWithFlag("ru", "anna");
    ASSERT_EQ(host().address, "127.0.0.2:2058");
    openConversations();
    EXPECT_THAT(texts(), ElementsAre(ln("NewMess"), ln("Empty")));
    host().push("ok#10#boris#for the other anna");
    reportOnline("1");
    advance(1s);
    EXPECT_THAT(host().received("sendmess"), IsEmpty());

    signOut();
    signInWithFlag("en", "anna");
    ASSERT_EQ(host().address, "127.0.0.1:2058");
    reportOnline("1");
    advance(1s);
    EXPECT_THAT(host().received("sendmess"), ElementsAre("anna|key|oleg|waits|1"));
    openChat("boris");
    EXPECT_THAT(bubbles(), ElementsAre("for anna"));
}

TEST_F(ChatFlow, AFlagTurnedWhileSignedInTakesNoMessageToTheOtherHost)
{
    host().push("error#19#oleg#waits");
    open(PageId::LoginPage);
    // No sign-out comes before the change of host, so the waiting text could slip into the session
    // that is still open.
    features().account.setLangVal("ru");
    settle();
    host().forget();
    reportOnline("1");
    advance(1s);
    EXPECT_THAT(host().received("sendmess"), IsEmpty());
    openConversations();
    EXPECT_THAT(texts(), ElementsAre(ln("NewMess"), ln("Empty")));
}

TEST_F(ChatFlow, APlayerWhoseStoredPasswordIsRefusedLeavesNoneOfHerChatsToTheNext)
{
    const auto offlineMode = [this] {
        host().push("error#13");
        tap("Offline mode");
        settle();
    };
    const struct {
        const char* when;
        const char* next;
        std::function<void()> refuse;
    } refusals[] = {
        {"while reconnecting", "vera",
         [&] {
             host().push("error#13");
             // A login goes out within these three seconds, so error#10 refuses it before offline
             // mode is on.
             advance(3s);
             host().push("error#10");
             offlineMode();
             host().push("ok#13#");
         }},
        {"on the return from offline mode", "vika",
         [&] {
             offlineMode();
             host().push("ok#13#");
             host().push("error#10");
         }},
    };
    // Each round ends with another player, so a chat left by the first round's player cannot pass
    // for one of the second's.
    for (const auto& [when, next, refuse] : refusals) {
        startSignedIn();
        host().push("ok#10#boris#for anna");
        refuse();
        settle();
        EXPECT_FALSE(features().session.logined || features().session.hasCredentials()) << when;
        EXPECT_FALSE(shell().statusBar.messages.button.visible()) << when;
        EXPECT_THAT(store().getUsers(), IsEmpty()) << when;

        signIn(next);
        host().push("ok#10#oleg#hi");
        EXPECT_EQ(shell().statusBar.messages.label.text(), "1") << when;
        openConversations("1");
        EXPECT_EQ(texts().join('|'), "New message|1|oleg|Online|x|Profile") << when;
    }
}

TEST_F(ChatFlow, TheNextAccountAsksAfreshWhichOfItsPartnersAreOnline)
{
    host().push("error#19#oleg#anna's");
    reportOnline("1");
    advance(1s);
    EXPECT_THAT(host().received("sendmess"), ElementsAre("anna|key|oleg|anna's|1"));
    // Five updates here and five under vera make ten, but the count must start anew with the
    // account: no question goes out, and anna's answer about oleg does not release vera's text.
    pushUpdates(5);
    signOut();

    signIn("vera");
    host().push("error#19#oleg#vera's");
    pushUpdates(5);
    advance(2s);
    EXPECT_THAT(host().received("getonline2"), IsEmpty());
    EXPECT_THAT(host().received("sendmess"), IsEmpty());
    reportOnline("1");
    advance(1s);
    EXPECT_THAT(host().received("getonline2"), ElementsAre("vera|key|oleg"));
    EXPECT_THAT(host().received("sendmess"), ElementsAre("vera|key|oleg|vera's|1"));
}

TEST_F(ChatFlow, EventsOpenFromTheBadgeExceptDuringAMove)
{
    shell().pageSwitch.curPage = PageId::GameQstPage;
    tap(shell().statusBar.events.button);
    EXPECT_THAT(host().received("getevents"), IsEmpty());

    shell().pageSwitch.curPage = PageId::MainPage;
    tap(shell().statusBar.events.button);
    // Events are split by two slashes and their fields by one. Only the first shows a cup, though
    // the third has an 11 too, and only the tap on the third, of kind 4, asks for invites.
    host().push("ok#20#//A &lt; cup/5/0/11!//No cup/5/0/!//Invited/4/0/11");
    EXPECT_EQ(shell().settings.eventDate, clock().now().toMSecsSinceEpoch());
    settle();
    EXPECT_TRUE(sees("A < cup"));
    EXPECT_THAT(pictures(), ElementsAre("/rewards/11.png"));
    tap("No cup");
    tap("Invited");
    EXPECT_EQ(host().received("getinvites").size(), 1);
}

} // namespace
