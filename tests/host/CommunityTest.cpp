/*
 * Drives scripted players against a host through text commands and compares the replies, whose
 * fields are split at "#", with literal strings. Two players are signed up before each test; the
 * tests send commands for them, move the test clock with advance(), and pick messages the host
 * sent unasked out of an app's inbox by their code with take(). Where a reply can't show an
 * effect, stored() runs SQL on the host's data. Most steps build on the state left by the lines
 * above them, so their order within a test matters.
 */
#include "host/HostFixture.h"

#include <QUrlQuery>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Community : public HostFixture {
protected:
    // Returns the fourth "#" field split at "*". Entry 1 of the result holds the rows, separated
    // by "!", which is why callers go on with split(1, "!").
    Fields rating(const QStringList& fields)
    {
        return recordOf(anna.ask("getrank2", fields), 3, "*");
    }

    // Files a question as anna and returns its id, read from the first entry of the list that the
    // host gives back. A caller that adds several gets the id of each only because the newest
    // entry comes first.
    QString addQuestion(const QString& text)
    {
        // EXPECT and not ASSERT: gtest's fatal checks return without a value, so they don't
        // compile in a function that returns one.
        EXPECT_EQ(anna.ask("adduqqst", {"2", text, "a", "b", "c", "d"}), "ok#88");
        return recordOf(anna.ask("getuqqsts", {"2"}), 2, "*").split(0, "!").text(1);
    }

    // Member initialisers run after the HostFixture constructor and once per test, so no test sees
    // players, coins or events left by another.
    TestApp& anna = signUp("anna");
    TestApp& boris = signUp("boris");
};

} // namespace

TEST_F(Community, ChatIsRelayedOnlyToThosePresent)
{
    const QString text = "Hi! <b>1/2</b> * 'x' 🙂";
    // The recipient is found whatever the case of the name, and the reply gives the login in its
    // own spelling. The text comes back unchanged even with "/", "*" and "<" in it.
    EXPECT_EQ(anna.ask("sendmess", {"BORIS", text, "2"}), "ok#11#boris#" + text);
    EXPECT_THAT(boris.take(10), ElementsAre("ok#10#anna#" + text));
    EXPECT_EQ(anna.ask("sendmess", {"boris", " ", "2"}), "error#30");

    // The update after gooffline matters: polling alone must not bring boris back, so the next
    // message is still refused, with recipient and text returned in the error. Only goonline makes
    // him present again.
    boris.ask("gooffline");
    boris.ask("update");
    EXPECT_EQ(anna.ask("sendmess", {"boris", "later", "2"}), "error#19#boris#later");
    // One digit for each name in the order asked: boris is away, nobody is no player, and Bot_Ada
    // counts as present.
    EXPECT_EQ(anna.ask("getonline2", {"boris#nobody#Bot_Ada"}), "ok#49#0!0!1");
    EXPECT_EQ(boris.ask("goonline"), "ok#14");
    EXPECT_EQ(anna.ask("sendmess", {"boris", "later", "1"}), "ok#14");
    // Exactly one "later" arrives although it was sent twice, so the refused message was not kept
    // for his return.
    EXPECT_THAT(boris.take(10), ElementsAre("ok#10#anna#later"));

    // A link that drops without a gooffline must count as absence too.
    host->disconnect(boris.id);
    EXPECT_EQ(anna.ask("getonline", {"boris"}), "ok#26#0");
}

/// The recipient's app stores every message that it is sent.
TEST_F(Community, ManySendersPutIntoOneAppNoMoreThanPeopleType)
{
    std::list<TestApp*> flooders;
    for (int sender = 0; sender < 6; ++sender)
        flooders.push_back(&signUp(QString("flooder%1").arg(sender)));
    TestApp& carol = signUp("carol");
    TestApp& dora = signUp("dora");
    // 600 steps of 200 ms make two minutes. Six flooders with five messages a second each send
    // 3600 in that time, all to boris, so a limit per sender alone would let six times its share
    // through. Carol writes at every 25th step, once in five seconds, which makes 600 / 25 = 24
    // messages.
    int typed = 0;
    for (int step = 0; step < 600; ++step) {
        for (TestApp* flooder : flooders)
            flooder->ask("sendmess", {"boris", "spam", "2"});
        // The comparison yields a bool, so typed grows by one for each message that the host
        // accepted.
        if (step % 25 == 0)
            typed += carol.ask("sendmess", {"dora", "hello", "2"}) == "ok#11#dora#hello";
        advance(200ms);
    }
    EXPECT_LT(boris.take(10).size(), 120) << "fewer than one a second over two minutes";
    EXPECT_EQ(typed, 24) << "one every five seconds, as a person types, goes through";
    EXPECT_THAT(dora.take(10), SizeIs(24));
}

TEST_F(Community, InvitationsStartDuelsAndLeaveEvents)
{
    // The half second puts the mark between the events of this second and those of the next. With
    // the clock at 100 the mark is 100.5; the invitation is sent at 101 and is therefore news to
    // boris's update.
    const QString before = QString::number(now.toSecsSinceEpoch()) + ".5";
    advance(1s);
    EXPECT_EQ(anna.ask("invite", {"boris", "1"}), "ok#25");
    EXPECT_EQ(anna.ask("invite", {"boris", "1"}), "error#35");
    EXPECT_EQ(anna.ask("invite", {"anna", "1"}), "error#18");
    EXPECT_EQ(boris.field(2, "update", {before}), "1");
    EXPECT_THAT(boris.ask("getevents"), Holds("/anna invites you to a duel./4/"));
    EXPECT_EQ(boris.ask("getinvites"), "ok#12#anna");
    // Anna sent the invitation, so there is none from boris that she could accept. Only the
    // invited side can start the duel.
    EXPECT_EQ(anna.ask("acceptinvite", {"boris"}), "error#21");
    EXPECT_EQ(boris.ask("acceptinvite", {"anna"}), "ok#35#1#0");
    EXPECT_THAT(anna.take(35), SizeIs(1));
    // Accepting uses the invitation up; a second acceptance finds nothing and starts no second
    // game.
    EXPECT_EQ(boris.ask("acceptinvite", {"anna"}), "error#21");

    boris.ask("invite", {"anna", "1"});
    // Here the invited player removes the invitation that boris sent, and her list is then empty
    // after the code.
    anna.ask("delinvite", {"boris"});
    EXPECT_EQ(anna.ask("getinvites"), "ok#12#");
    // A house player accepts without a command from anyone: within two seconds of the test clock
    // anna is told of one new game.
    anna.ask("invite", {"Bot_Ada", "2"});
    advance(2s);
    EXPECT_THAT(anna.take(35), SizeIs(1));
}

TEST_F(Community, InvitationsToHousePlayersStartNoGamesPastTheLimit)
{
    // group_concat folds the logins into one value, since a single value is what stored() hands
    // back here.
    const QStringList house =
        stored("SELECT group_concat(login, '/') FROM players WHERE house").toString().split('/');
    // An ASSERT, because the 20 and 12 below only add up with exactly 32 house players.
    ASSERT_THAT(house, SizeIs(32));
    // Sent before anna's own invitations, so that it is still open when she has used up her limit
    // and can bring in one more game.
    EXPECT_EQ(boris.ask("invite", {"anna", "1"}), "ok#25");
    QStringList replies;
    for (const QString& login : house) {
        replies.append(anna.ask("invite", {login, "1"}));
        advance(50ms);
    }
    EXPECT_EQ(replies.count("ok#25"), 20);
    EXPECT_EQ(replies.count("error#34"), 12);
    // This game starts while the accepted invitations to house players are still waiting. It takes
    // one of the 20 places, so one of those invitations must lapse without a game.
    EXPECT_THAT(anna.ask("acceptinvite", {"boris"}), Begins("ok#35#"));
    advance(2s);
    EXPECT_EQ(stored("SELECT count(*) FROM duel_seats JOIN duels ON duels.id = duel "
                     "JOIN players ON players.id = player WHERE login = 'anna' AND winner = 0")
                  .toInt(),
              20)
        << "the game that came in between leaves room for 19 of the house's";
    // The invitation that found no room must be deleted as well, or it would stay open for good.
    EXPECT_EQ(stored("SELECT count(*) FROM invitations").toInt(), 0);
}

TEST_F(Community, PlayersFindAndBefriendEachOther)
{
    // The search matches inside the login and ignores case: "ORI" finds boris.
    EXPECT_EQ(anna.ask("searchuser", {"ORI"}), "ok#8#boris!0!!!3000!!!1!");
    // In an SQL LIKE pattern a bare "%" matches every login; the host answers with an error
    // instead of a list.
    EXPECT_EQ(anna.ask("searchuser", {"%"}), "error#18");
    EXPECT_EQ(anna.ask("userexist", {"Boris"}), "ok#27#boris");
    EXPECT_THAT(anna.ask("getplonl", {"-1", "1"}), Begins("ok#97#3!1*anna!boris!Bot_Ada!"));
    // Boris is added twice on purpose. Both requests succeed, yet the list names him once, and his
    // own list stays empty because friendship runs one way.
    for (const char* login : {"boris", "boris", "Bot_Ada"})
        EXPECT_EQ(anna.ask("addfriend", {login}), "ok#62");
    anna.ask("dellfriend", {"Bot_Ada"});
    EXPECT_EQ(anna.ask("getfriends"), "ok#61#boris");
    EXPECT_EQ(boris.ask("getfriends"), "ok#61#");
}

TEST_F(Community, NoOtherPlayerCanPushAPlayersOwnNewsOut)
{
    EXPECT_EQ(boris.ask("invite", {"anna", "1"}), "ok#25");
    // Elements of a braced list are evaluated from left to right, so each call reads the id of its
    // own question before the next one is added.
    const QString questions[] = {addQuestion("Mine?"), addQuestion("Also mine?")};
    // Forty rounds would leave 80 events if each deed were kept. Anna's list must end with one
    // entry for each kind of deed, newest first, even though the comments alternate between two
    // questions, and with her oldest event, the welcome, still in it.
    for (int round = 0; round < 40; ++round) {
        EXPECT_EQ(boris.ask("addfriend", {"anna"}), "ok#62");
        boris.ask("dellfriend", {"anna"});
        EXPECT_EQ(boris.ask("senduqcomm", {"anna", questions[round % 2], "Again"}), "ok#84");
        advance(150ms);
    }
    EXPECT_THAT(recordOf(anna.ask("getevents"), 2, "!").all(),
                ElementsAre(Holds("/boris commented on your question./1/"),
                            Holds("/boris added you as a friend./1/"),
                            Holds("/boris invites you to a duel./4/"), Holds("/Welcome to ")));
}

TEST_F(Community, TheDataOfABuildThatKeptNoDeedsOrReportsTakesThem)
{
    anna.ask("starttask", {"1", "1"});
    anna.ask("answertask", {"100"});
    // The host is taken down before its tables change. The columns are then missing when restart()
    // brings it up on the same data, as they would be in data from a build that never had them.
    host.reset();
    for (const char* column : {"events DROP COLUMN deed", "events DROP COLUMN doer",
                               "last_questions DROP COLUMN report"})
        stored(QString("ALTER TABLE %1").arg(column));
    restart();
    // The friend event needs the two columns dropped from events. The complaint needs the one
    // dropped from last_questions, and it refers to the question anna answered before the restart,
    // so the old row must have been kept.
    EXPECT_EQ(boris.ask("addfriend", {"anna"}), "ok#62");
    EXPECT_THAT(anna.ask("getevents"), Holds("/boris added you as a friend./1/"));
    EXPECT_EQ(anna.ask("reportqsttask", {"Unclear"}), "ok#64");
}

TEST_F(Community, RatingsFollowRealScores)
{
    const QString game = startDuel(anna, boris);
    // The last argument is true for boris only, so he answers right and wins. The 140 in his row
    // below is what the win brought him.
    for (TestApp* mover : {&anna, &boris, &anna, &boris})
        playTurn(*mover, game, mover == &boris);
    EXPECT_EQ(rating({"4", "-1", "0", "", "1"}).split(1, "!").text(0),
              "boris/0///140///1/9[][]First win/4/1");

    const Fields shortList = rating({"1", "-1", "0", "", "1"}).split(1, "!");
    // Closing the request with "1" gives a short list of 15 rows that still includes anna, in
    // place 23. With "0" all 34 players are listed: the 32 of the house, anna and boris.
    EXPECT_THAT(shortList.all(), SizeIs(15));
    EXPECT_EQ(shortList.text(12), "anna/0///3000///1///23");
    EXPECT_THAT(rating({"1", "-1", "0", "", "0"}).split(1, "!").all(), SizeIs(34));

    EXPECT_THAT(rating({"2", "-1"}).split(1, "!").all(), SizeIs(15));
    EXPECT_EQ(rating({"2", "9"}).text(0), "2!2");
    EXPECT_EQ(anna.ask("getuniver", {"99"}), "error#20");
    EXPECT_EQ(Fields(signIn("anna", "password"), "#").text(8), "0")
        << "no place in a university for one who names none";

    // No month is longer than 31 days, so the clock has left the month of the game, and the fourth
    // part of this field must be empty.
    advance(24h * 31);
    EXPECT_EQ(recordOf(anna.ask("update"), 18, ",").text(3), "");
}

// Works by counting parts: a separator that reached a reply unchanged inside a player's text would
// split it once more and raise the count. For example, a duel's entry for a player has the four
// parts of "boris[]0[][]"; a raw "[]" in his name would make a fifth.
TEST_F(Community, NoProfileTextBreaksARecord)
{
    const QString nasty = "a#b!c/d*e[]f$g,h()[*-";
    EXPECT_EQ(boris.ask("settings", {nasty + "x", nasty + "x", nasty + "x", nasty + "x"}), "ok#7");
    const QString game = startDuel(anna, boris);
    EXPECT_EQ(Fields(boris.ask("update"), "#").size(), 21);
    EXPECT_EQ(recordOf(anna.ask("getuser", {"boris"}), 2, "!").size(), 14);
    EXPECT_EQ(recordOf(anna.ask("getgame", {game}), 2, "!").split(2, "[]").size(), 4);

    const Fields byId = rating({"5", "-1", "0", "21"});
    EXPECT_EQ(byId.split(1, "/").size(), 11);
    // The text taken from the first reply replaces the number 21 in the second request. Both
    // replies must be equal, so the host has to find the same entry by the form of the text that
    // it sends out.
    EXPECT_EQ(rating({"5", "1", "1", byId.split(0, "!").text(2)}), byId) << "the pager's request";
}

// Counts rows in universities against the number present at the start. The built-in entries stay
// without any member, while one that a player's settings added goes as soon as its last member
// leaves.
TEST_F(Community, AUniversityThatPlayersAddedLastsAsLongAsOneHoldsIt)
{
    // Saves the settings with this university and returns the id that the player's row then holds,
    // as text, ready to be sent in getuniver.
    const auto join = [this](TestApp& app, const QString& university) {
        EXPECT_EQ(app.ask("settings", {"", "", university, "", "1", "1"}), "ok#7");
        return stored("SELECT university FROM players WHERE login = '" + app.login + "'")
            .toString();
    };
    const auto universities = [this] {
        return stored("SELECT count(*) FROM universities").toInt();
    };
    const int invented = universities();
    QString last;
    // Each save names a new college and so gives up the one before. Of College 0 to College 49
    // only the last remains, and the id just below it is unknown.
    for (int save = 0; save < 50; ++save)
        last = join(anna, QString("College %1").arg(save));
    EXPECT_EQ(universities(), invented + 1) << "only the one named last";
    EXPECT_THAT(boris.ask("getuniver", {last}), Begins("ok#"));
    EXPECT_EQ(boris.ask("getuniver", {QString::number(last.toInt() - 1)}), "error#20");

    // Names are compared in folded form, so the lower-case spelling leads boris to the same id
    // instead of adding a row.
    EXPECT_EQ(join(boris, "college 49"), last);
    // Anna moves to an entry that exists already, so the count doesn't grow. It doesn't shrink
    // either until boris leaves College 49.
    join(anna, "Alderwick Medical");
    EXPECT_EQ(universities(), invented + 1) << "its other member holds it";
    join(boris, "");
    EXPECT_EQ(universities(), invented);

    // Put in by SQL, this row has no member and no save will ever release it, so only the clean-up
    // at the start can remove it.
    stored("INSERT INTO universities (name, folded) VALUES ('Kept before', 'kept before')");
    restart();
    EXPECT_EQ(universities(), invented) << "what older builds kept goes at the start";
}

/// A rating page that was loaded before may still name it.
TEST_F(Community, TheIdOfAUniversityThatWentIsGivenToNoOther)
{
    const auto save = [this](TestApp& app, const QString& university) {
        EXPECT_EQ(app.ask("settings", {"", "", university, "", "1", "1"}), "ok#7");
        return stored("SELECT university FROM players WHERE login = '" + app.login + "'").toInt();
    };
    const int gone = save(anna, "Gone College");
    save(anna, "");
    // SQLite gives a plain INTEGER PRIMARY KEY the highest id present plus one. If the deleted
    // college had id 51 as the highest, the next would get 51 again, and a page loaded earlier
    // would lead to the wrong university.
    EXPECT_NE(save(boris, "Later College"), gone);
    EXPECT_EQ(anna.ask("getuniver", {QString::number(gone)}), "error#20");

    save(boris, "");
    stored("DROP TABLE universities");
    // The table is put back in a form that doesn't remember ids it has given. Row 90 has no member
    // and goes at the restart, so the host must note its id before that for the next one to be
    // above 90.
    stored("CREATE TABLE universities (id INTEGER PRIMARY KEY, name TEXT, "
           "folded TEXT NOT NULL UNIQUE, town TEXT DEFAULT '')");
    stored("INSERT INTO universities VALUES (90, 'Kept before', 'kept before', '')");
    restart();
    EXPECT_GT(save(anna, "Newer College"), 90) << "nor one that an older build gave";
}

TEST_F(Community, QuestionsAreEditedByTheirAuthorAndVotedOnOnce)
{
    const QString id = addQuestion("2*2?");
    // One blank answer is enough to have the whole question refused.
    EXPECT_EQ(anna.ask("adduqqst", {"2", "q", "a", " ", "c", "d"}), "error#59");
    EXPECT_EQ(boris.ask("edituq", {id, "mine", "a", "b", "c", "d"}), "error#28");
    EXPECT_EQ(anna.ask("edituq", {id, "3*3?", "9", "b", "c", "d"}), "ok#87");
    // "*" separates the parts of this record, so the one in the text comes back as the lookalike
    // "∗".
    EXPECT_THAT(boris.ask("getuqqst", {"anna", id}), Holds("*3∗3?*9*b*c*d*0*2031-03-10 12:00:00"));

    EXPECT_EQ(boris.ask("getuqrank", {"anna", id}), "ok#85#0#");
    // A vote of 50 counts as 1, and the later -1 gets the same reply and changes nothing: the
    // total stays at 1 and boris's own vote at 1. The author can't vote at all.
    EXPECT_EQ(boris.ask("setuqrank", {"anna", id, "50", "0"}), "ok#86#1");
    EXPECT_EQ(boris.ask("setuqrank", {"anna", id, "-1", "0"}), "ok#86#1");
    EXPECT_EQ(boris.ask("getuqrank", {"anna", id}), "ok#85#1#1");
    EXPECT_EQ(anna.ask("setuqrank", {"anna", id, "1", "0"}), "error#60");

    EXPECT_EQ(boris.ask("senduqcomm", {"anna", id, "Nice!"}), "ok#84");
    // "!" stands between name and comment, so the one in the text is replaced by the similar
    // letter "ǃ".
    EXPECT_EQ(anna.ask("getuqcomm", {"anna", id}), "ok#83#boris!Niceǃ");
}

/// What the app's inputs let anyone type, counted in UTF-16 units as they count: a character
/// beyond the first plane that would be cut in two goes whole. No text turns the direction of
/// what follows it, in itself or on the screen after it.
TEST_F(Community, EveryTextIsKeptToWhatTheAppLetsAnyoneType)
{
    const QString id = addQuestion("Mine?");
    // Adds a question and reads it back in full through the first entry of the list, which must be
    // the newest. In the record the question is part 3, the right answer part 4 and the last wrong
    // answer part 7.
    const auto question = [this](const QStringList& texts) {
        anna.ask("adduqqst", QStringList{"3"} + texts);
        const QString added = recordOf(anna.ask("getuqqsts", {"3"}), 2, "*").split(0, "!").text(1);
        return recordOf(anna.ask("getuqqst", {"anna", added}), 2, "*");
    };
    // Sends a web form in which one field is exchanged for the text under test, then reads the
    // given column of the newest row. Full encoding turns characters outside ASCII into percent
    // sequences, so the body is plain bytes.
    const auto proposal = [this](const QString& field, const QString& column, const QString& text) {
        QUrlQuery form("log=anna&thm=3&text=q&ans_c=a&ans_w1=b&ans_w2=c&ans_w3=d");
        form.removeQueryItem(field);
        form.addQueryItem(field, text);
        const QByteArray body = form.toString(QUrl::FullyEncoded).toUtf8();
        host->respond({.url = QUrl("/control-qq.php"), .isPost = true, .body = body});
        return stored("SELECT " + column + " FROM proposals ORDER BY id DESC").toString();
    };
    // Pairs the longest text an input takes with a function that sends a text through that input
    // and returns what the host kept. The checks below then run alike over all of them.
    const std::pair<int, std::function<QString(const QString&)>> inputs[] = {
        {300,
         [&](const QString& text) {
             return question({text, "a", "b", "c", "d"}).text(3);
         }},
        {50,
         [&](const QString& text) {
             return question({"q", text, "b", "c", "d"}).text(4);
         }},
        {50,
         [&](const QString& text) {
             return question({"q", "a", "b", "c", text}).text(7);
         }},
        {200,
         [&](const QString& text) {
             boris.ask("senduqcomm", {"anna", id, text});
             return recordOf(anna.ask("getuqcomm", {"anna", id}), 2, "*").split(0, "!").text(1);
         }},
        {100,
         [&](const QString& text) {
             return Fields(anna.ask("sendmess", {"boris", text, "2"}), "#").text(3);
         }},
        {500, [&](const QString& text) { return proposal("text", "text", text); }},
        {100, [&](const QString& text) { return proposal("ans_w3", "wrong3", text); }},
        {50,
         [&](const QString& text) {
             anna.ask("settings", {text, "", "", "", "0", "1"});
             return recordOf(boris.ask("getuser", {"anna"}), 2, "!").text(1);
         }},
    };
    for (const auto& [longest, keep] : inputs) {
        const QString typed(longest, u'x');
        EXPECT_EQ(keep(typed), typed);
        EXPECT_EQ(keep(typed + "yz"), typed);
        // For a limit of 50 this is 49 letters and an emoji of two UTF-16 units, 51 in all. A
        // plain cut at 50 would keep half of the emoji; the host must drop it whole and keep 49.
        const QString cutInTwo = typed.left(longest - 1) + "🙂";
        EXPECT_EQ(keep(cutInTwo), typed.left(longest - 1)) << longest;
        EXPECT_EQ(
            keep("see the \u202Egnp.exe\u202C \u2067file\u2069\u202A\u202B\u202D\u2066\u2068"),
            "see the gnp.exe file")
            << longest;
    }
}

TEST_F(Community, AComplaintFilesTheQuestionLastAnswered)
{
    anna.ask("starttask", {"1", "1"});
    EXPECT_EQ(anna.ask("reportqsttask", {"Too soon"}), "error#28") << "it would show the answer";
    anna.ask("answertask", {"100"});
    for (const char* complaint : {"Unclear", "Unclear, and the answer is wrong", "Unclear"})
        EXPECT_EQ(anna.ask("reportqsttask", {complaint}), "ok#64");
    // Complaints are listed like questions, under 500, and any player can read them there. The
    // first two parts of an entry are what getuqcomm needs to find the complaint's text.
    const Fields reports = recordOf(boris.ask("getuqqsts", {"500"}), 2, "*");
    ASSERT_EQ(reports.size(), 1) << "a repeated complaint replaces the one before";
    const Fields report = reports.split(0, "!");
    EXPECT_EQ(report.text(2), "Is K <3.5 in 1-1?");
    EXPECT_EQ(boris.ask("getuqcomm", report.all().mid(0, 2)), "ok#83#anna!Unclear");
    anna.ask("reportqsttask", {"Un\u202Eraelc"});
    EXPECT_EQ(boris.ask("getuqcomm", report.all().mid(0, 2)), "ok#83#anna!Unraelc");

    // Answering with 100 fails the question and brings a wait of 180 seconds. Five minutes outlast
    // it, so the question can be started again.
    advance(5min);
    anna.ask("starttask", {"1", "1"});
    anna.ask("answertask", {"100"});
    EXPECT_EQ(anna.ask("reportqsttask", {"Unclear again"}), "ok#64");
    EXPECT_EQ(recordOf(boris.ask("getuqqsts", {"500"}), 2, "*").size(), 2)
        << "the question answered again is a complaint of its own";
}

TEST_F(Community, ComplaintsAreHeldToAPersonsPace)
{
    // The host gets its limits when it starts, hence the restart. Three complaints may come at
    // once; after that one is earned every 60 seconds.
    options.limits.questionReports = {.perSecond = 1.0 / 60, .burst = 3};
    restart();
    // Answers a question right, so that the next number opens, and then complains about it.
    // Subtracting 3 turns the answer's place in the record into the number to send: place 5 is
    // sent as 2.
    const auto complainAbout = [this](int number) {
        const Fields question =
            recordOf(anna.ask("starttask", {"1", QString::number(number)}), 2, "!");
        anna.ask("answertask", {QString::number(question.all().indexOf("right") - 3)});
        return anna.ask("reportqsttask", {QString(8000, u'x')});
    };
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(complainAbout(number), "ok#64");
    EXPECT_EQ(complainAbout(4), "error#17");
    EXPECT_EQ(anna.ask("reportqsttask", {"Still unclear"}), "error#17");
    // The refused complaints must leave neither a question nor a comment behind.
    EXPECT_EQ(recordOf(boris.ask("getuqqsts", {"500"}), 2, "*").size(), 3);
    EXPECT_EQ(stored("SELECT count(*) FROM comments").toInt(), 3);

    advance(60s);
    // Uses the one complaint that the 60 seconds earned, so the next one about another question is
    // refused again.
    EXPECT_EQ(complainAbout(5), "ok#64");
    EXPECT_EQ(anna.ask("reportqsttask", {"Still unclear"}), "ok#64")
        << "replacing a complaint stores nothing more, and counts for nothing";
    EXPECT_EQ(complainAbout(6), "error#17");
}

TEST_F(Community, TheSymptomSearchRanksByOverlap)
{
    // Returns "name score" for each result, in the host's order. Results are separated by "!!",
    // and the name and score are parts 0 and 2 between "**". It uses call() on a new link, so the
    // search needs no login.
    const auto names = [this](const QString& terms, const QString& kind) {
        QStringList found;
        const Fields results = recordOf(connect().call({"startsearch", terms, kind}), 3, "!!");
        for (const QString& result : results.all())
            found.append(result.section("**", 0, 0) + ' ' + result.section("**", 2, 2));
        return found;
    };
    EXPECT_EQ(connect().call({"getdshint", "1", "КАШ", ""}), "ok#17#1#Кашель");
    EXPECT_EQ(connect().call({"getdshint", "3", "гр", ""}), "ok#17#3#Грипп");
    EXPECT_THAT(names("кашель", "1"), ElementsAre("Бронхит 100", "Грипп 50"));
    // Terms are separated by "#", and one at the end adds no term. The second term reverses the
    // order: Бронхит led with 100 to 50, and now Грипп leads with 100 to 71.
    EXPECT_THAT(names("кашель#жар#", "1"), ElementsAre("Грипп 100", "Бронхит 71"));
    EXPECT_THAT(names("кашель", "2"), ElementsAre("Кашель 100", "Жар 50"));
    EXPECT_THAT(names("грипп", "3"), ElementsAre("Грипп 100", "Бронхит 71"));
    EXPECT_THAT(names("", "1"), IsEmpty());
}

TEST_F(Community, APlayerIsHeldToItsRateHoweverManyNewLinksItSpreadsCommandsOver)
{
    std::vector<TestApp*> held;
    int answered = 0;
    for (quint32 link = 1; link <= 100; ++link) {
        TestApp& app = connect();
        app.address = QHostAddress(QHostAddress(QHostAddress::LocalHost).toIPv4Address() + link);
        // Unlike ask(), call() adds no login or key, so both are passed here. The clock is not
        // advanced in this loop, so only the burst can be answered.
        if (app.call({"getrank2", anna.login, anna.key, "1", "-1", "0", "", "1"}) == "no reply")
            held.push_back(&app);
        else
            ++answered;
    }
    const host::Rate rate = options.limits.playerCommands;
    EXPECT_EQ(answered, rate.burst) << "the first command of each link counts";
    EXPECT_THAT(boris.ask("update"), Begins("ok#19#")) << "another player is answered at once";
    advance(1s);
    // Commands over the limit are delayed, not dropped: one second later exactly as many held
    // links as the rate per second have their answer, and none was closed.
    EXPECT_EQ(std::ranges::count_if(held, [](const TestApp* app) { return !app->inbox.isEmpty(); }),
              rate.perSecond);
    EXPECT_TRUE(std::ranges::none_of(held, &TestApp::closed));
}
