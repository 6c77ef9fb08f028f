/*
 * Tests accounts from the outside: registration, sign-in, limits on guessing, recovery, purchases
 * and rewards. Test apps send commands to a host and compare its replies, which begin with "ok#"
 * or "error#" and a number, while stored() looks into the database where the reply does not tell
 * enough. Time stands still unless a test advances it, so waits of minutes or hours cost nothing.
 * Changed options take effect through restart(), which keeps the stored data. Where hashing runs
 * in the background, call() returns "no reply" and the test waits for the answer with
 * eventually().
 */
#include "host/HostFixture.h"
#include "host/RealTime.h"
#include "host/core/Typed.h"

#include <QFile>

using Accounts = HostFixture;
using testing::Eq;

TEST_F(Accounts, ANewPlayerSignsInAgainAfterARestartWithTheProfileKept)
{
    TestApp& anna = signUp("Anna");
    EXPECT_EQ(anna.field(7, "update"), "0") << "an empty avatar would mean a lost session";
    EXPECT_EQ(anna.coins(), 100);
    EXPECT_EQ(anna.ask("getunihint", {"THORN"}), "ok#17##Thornmere Medical");
    EXPECT_EQ(anna.ask("settings", {"Ann", "Lee", "My own school", "Rye", "0", "1"}), "ok#7");
    EXPECT_EQ(anna.ask("setava", {"3"}), "ok#5");
    restart();
    // Signs in with other capitals than were registered; the reply still gives the login as its
    // owner wrote it.
    const Fields reply(signIn("aNNa", "password"), "#");
    EXPECT_EQ(reply.text(2), "Anna");
    // Nine fields from the fifth on, among them avatar 3 and the names, school and city that were
    // set before the restart.
    EXPECT_EQ(reply.all().mid(4, 9).join(' '), "3 My own school 3000 22 1 Ann Lee Rye 0");
    // The session from the sign-up outlives both the restart and the second sign-in.
    EXPECT_THAT(anna.ask("update"), Begins("ok#19#"));
    EXPECT_THAT(stored("SELECT password_hash FROM credentials").toString(), Begins("$argon2id$"));
}

TEST_F(Accounts, RegistrationNamesWhatIsWrong)
{
    signUp("anna");
    // Each row expects the number of one error. The taken e-mail and the taken login need anna
    // registered first, and both are tried in capitals. "пароль1" is refused for its 7 characters
    // although it takes 13 bytes in UTF-8, so the length is counted in characters.
    const std::pair<QStringList, int> cases[] = {
        {{"b@example.org", "-bob", "password", "password"}, 3},
        {{"b@example.org", "bo", "password", "password"}, 4},
        {{"ANNA@example.org", "bob", "password", "password"}, 5},
        {{"bob@nowhere", "bob", "password", "password"}, 6},
        {{"b@example.org", "bob", "secret", "other"}, 7},
        {{"b@example.org", "bob", "1234567", "1234567"}, 8},
        {{"b@example.org", "bob", "пароль1", "пароль1"}, 8},
        {{"", "bob", "password", "password"}, 9},
        {{"b@example.org", "ANNA", "password", "password"}, 14},
        {{"b@example.org", "bot_new", "password", "password"}, 14},
        {{"b@example.org", "bo/b", "password", "password"}, 15},
    };
    for (const auto& [fields, code] : cases)
        EXPECT_EQ(connect().call(QStringList{"register", ""} + fields),
                  "error#" + QString::number(code));
    signUp("Борис");
    // Eight characters are just enough for a password.
    EXPECT_THAT(connect().call({"register", "", "c@example.org", "clara", "12345678", "12345678"}),
                Begins("ok#37#"));
}

TEST_F(Accounts, RegistrationsFromOneAddressAreLimitedMadeOrRefused)
{
    signUp("anna");
    const auto registerFrom = [this](const char* address, const QString& login,
                                     const QString& password = "password") {
        TestApp& app = connect();
        app.address = QHostAddress(address);
        return app.call({"register", "", login + "@example.org", login, password, password});
    };
    // The login is taken, the e-mail too, and the password is too short, yet the answer is 14: the
    // login is looked at before the others. This refusal uses up one of the address's
    // registrations.
    EXPECT_EQ(registerFrom("10.0.0.1", "anna", "x"), "error#14");
    const int burst = static_cast<int>(options.limits.registrationsPerAddress.burst);
    // Starts at 1 because the refusal above counted, which leaves burst - 1 registrations to
    // succeed.
    for (int number = 1; number < burst; ++number)
        EXPECT_THAT(registerFrom("10.0.0.1", QString("student%1").arg(number)), Begins("ok#37#"));
    EXPECT_EQ(registerFrom("10.0.0.1", "anna", "x"), "error#17") << "the e-mail is not tried";
    EXPECT_EQ(registerFrom("10.0.0.1", "late"), "error#17");
    // Another address has an allowance of its own.
    EXPECT_THAT(registerFrom("10.0.1.1", "other"), Begins("ok#37#"));
    // A minute gives back one registration and no more: "late" gets in and "later" does not.
    advance(1min);
    EXPECT_THAT(registerFrom("10.0.0.1", "late"), Begins("ok#37#"));
    EXPECT_EQ(registerFrom("10.0.0.1", "later"), "error#17");
}

TEST_F(Accounts, ALoginThatPassesForAnotherOrMixesScriptsIsRefused)
{
    // The look-alikes below are refused as taken only because these logins exist. The names that
    // pass for a bot's need no such player.
    for (const char* login : {"alice", "anna", "nasa", "mary", "sara", "kate"})
        signUp(login);
    // Error 15 stands for a login that mixes scripts or draws as nothing, 14 for one that passes
    // for a taken or reserved one. A Cyrillic letter before "lice" mixes scripts and gives 15,
    // while a wholly Cyrillic look-alike of alice gives 14. "rnary" gives 14 because rn looks like
    // the m of mary.
    const std::pair<QString, int> cases[] = {
        {"аlice", 15},
        {"alicе", 15},
        {"Βot_Ada", 15},
        {"Bоt_Ada", 15},
        {"Аннa", 15},
        {"ａlice", 14},
        {"Bot-Ada", 14},
        {"B0T.eve", 14},
        {"aIice", 14},
        {"аӏісе", 14},
        {"ＢＯＴ_x", 14},
        {"ɑlice", 14},
        {"alıce", 14},
        {"ʙot_Ada", 14},
        {"aḷice", 14},
        {"ᴀʟɪᴄᴇ", 14},
        {"ɓot_Ada", 14},
        {"ꓮꓠꓠꓮ", 14},
        {"ꓠꓮꓢꓮ", 14},
        {"ꓟꓮꓣꓬ", 14},
        {"rnary", 14},
        {"ΑΝΝΑ", 14},
        {"ᴍᴀʀʏ", 14},
        {"abcさくら", 15},
        // Small Cherokee letters, which the skeleton takes for small capitals, and one that
        // folds to a capital that it takes for a Latin one.
        {"ꭺꮮꭵꮯꭼ", 14},
        {"ꮥꭺꮢꭺ", 14},
        // The skeleton's kra for a Cyrillic к, typed or given.
        {"ĸate", 14},
        {"кате", 14},
        // Letters that draw as nothing.
        {"ㅤㅤㅤ", 15},
        {"ᅟᅟᅟᅟ", 15},
        {"김민\u3164", 15},
        {"ﾠﾠﾠ", 15},
    };
    int count = 0;
    for (const auto& [login, code] : cases) {
        // A fresh e-mail for each row, so that a row cannot fail because of an e-mail used in an
        // earlier one.
        const QString email = QString("e%1@example.org").arg(++count);
        EXPECT_EQ(connect().call({"register", "", email, login, "password", "password"}),
                  "error#" + QString::number(code))
            << login.toStdString();
    }
    // The other side of the rule: one script with digits is fine, and so are Chinese characters
    // with kana or Hangul, which are commonly written together. "bot" without the underscore is
    // not reserved, and "alice_2" does not pass for alice.
    for (const char* login :
         {"Алиса", "Анна_2", "alice_2", "Élise", "bot", "Ωμέγα", "東京さくら", "김민金", "ꓡꓲꓢꓳ"})
        signUp(login);
}

TEST_F(Accounts, LoginsStoredUnderOlderRulesAreComparedByTodaysAfterARestart)
{
    signUp("alice");
    // The host is shut down before its tables are changed beneath it. Without the column, the
    // restart has to work out the likeness of alice anew, which the refused look-alike and the
    // stored value both confirm.
    host.reset();
    stored("DROP INDEX players_by_likeness");
    stored("ALTER TABLE players DROP COLUMN likeness");
    restart();
    EXPECT_EQ(connect().call({"register", "", "b@example.org", "ａlice", "password", "password"}),
              "error#14");
    EXPECT_EQ(stored("SELECT likeness FROM players WHERE login = 'alice'"), "alice");
    EXPECT_THAT(signIn("alice", "password"), Begins("ok#3#"));

    signUp("mary");
    host.reset();
    // Now the column is there but holds outdated values, so a host that filled in only missing
    // ones would fail here.
    stored("UPDATE players SET likeness = 'as an older build made it' WHERE login = 'alice'");
    stored("UPDATE players SET likeness = 'mary' WHERE login = 'mary'");
    restart();
    EXPECT_EQ(stored("SELECT likeness FROM players WHERE login = 'alice'"), "alice")
        << "the rules of the build that runs hold for every login";
    EXPECT_EQ(connect().call({"register", "", "c@example.org", "ꓟꓮꓣꓬ", "password", "password"}),
              "error#14")
        << "a small m passes for rn, and so does the capital M of another script once folded";
}

TEST_F(Accounts, NobodyGetsInWithoutTheRightPasswordOrKey)
{
    TestApp& anna = signUp("anna");
    const TestApp& boris = signUp("boris");
    EXPECT_EQ(signIn("anna", "wrong"), "error#10");
    // An empty password must be refused like a wrong one, and so must an empty login.
    EXPECT_EQ(signIn("anna", ""), "error#10");
    EXPECT_EQ(signIn("", ""), "error#10");
    // Bots have logins but nobody signs in as them: neither an empty password here nor an empty
    // key below opens one.
    EXPECT_EQ(signIn("Bot_Ada", ""), "error#2");
    // The key is valid, but for another player; login and key have to belong together.
    EXPECT_EQ(anna.call({"update", "anna", boris.key}), "error#13");
    EXPECT_EQ(anna.call({"update", "Bot_Ada", ""}), "error#13");
    EXPECT_EQ(anna.call({"update"}), "error#13");
    // Anna's session is good, so the error is about the unknown command.
    EXPECT_EQ(anna.ask("fly"), "error#1");
}

TEST_F(Accounts, ASignInWithoutALoginOrAPasswordIsRefusedAtOnceAndCountsForNothing)
{
    signUp("anna");
    TestApp& signedOut = connect();
    // Ninety refusals from one address, far beyond what the limits allow for free. A login of a
    // single space is treated as empty.
    for (int tick = 0; tick < 30; ++tick) {
        EXPECT_EQ(signedOut.call({"login", "", "", ""}), "error#10");
        EXPECT_EQ(signedOut.call({"login", "", " ", "password"}), "error#10");
        EXPECT_EQ(signedOut.call({"login", "", "anna", ""}), "error#10");
    }
    EXPECT_THAT(signIn("anna", "password"), Begins("ok#3#"))
        << "neither her login nor the address that they share is held";
}

/// Links from four addresses, each of which guesses anna's password again once its last guess is
/// answered. The host answers every guess at once: error 10 if it was checked, else the error that
/// says what held it.
class AccountsUnderGuessing : public HostFixture {
protected:
    AccountsUnderGuessing()
    {
        signUp("anna");
        for (int number = 1; number <= 4; ++number) {
            // The four addresses differ, so that what holds the guesses is the login they share
            // and not an address.
            guessers.push_back(&connect());
            guessers.back()->address = QHostAddress(QString("10.0.0.%1").arg(number));
        }
    }

    /// In steps of 100 ms. The guess numbered `right` is the password.
    void guessFor(host::Millis span, int right = 0)
    {
        for (; span > 0ms; span -= 100ms) {
            for (TestApp* guesser : guessers) {
                // A guesser with an answer still to come skips this step: with 3 sent and 2 in the
                // inbox it waits.
                if (guesser->inbox.size() < sent[guesser])
                    continue;
                ++sent[guesser];
                // The counter goes up in the comparison, so the text after it already uses the new
                // number. The first guess is number 1, and the default of 0 for `right` therefore
                // matches none.
                const QString guess =
                    ++guesses == right ? "password" : QString("guess%1").arg(guesses);
                // Handed to the host as a raw frame, so that the replies stay in the inbox to be
                // counted. The capitals must not make it another login than anna.
                host->receive(guesser->id, QStringList{"login", "", "ANNA", guess}.join("*-*-*"));
            }
            advance(100ms);
        }
    }

    QStringList verdicts() const
    {
        QStringList all;
        for (const TestApp* guesser : guessers)
            all += guesser->inbox;
        return all;
    }

    std::vector<TestApp*> guessers;
    // A guesser not yet in the map starts at 0, so its first guess is sent at once.
    std::map<TestApp*, qsizetype> sent;
    int guesses = 0;
};

TEST_F(AccountsUnderGuessing, AboutTenGuessesInTenSecondsAreCheckedAndTheRestHeldAtOnce)
{
    // The right password comes while the login has to wait, and is not even checked.
    guessFor(10s, 8);
    const QStringList all = verdicts();
    const qsizetype checked = all.count("error#10");
    EXPECT_EQ(all.size(), guesses) << "each guess is answered at once, checked or not";
    EXPECT_THAT(checked, testing::AllOf(testing::Ge(6), testing::Le(11)));
    // Errors 10 and 17 together make up all the replies, which leaves no room for a sign-in: the
    // right password at guess 8 got nobody in.
    EXPECT_EQ(all.count("error#17"), guesses - checked)
        << "the others were held for their login, and none of them for its address";

    // The guessers leave and the longest delay passes, so that nothing of theirs still holds the
    // login.
    for (TestApp* guesser : guessers)
        host->disconnect(guesser->id);
    advance(options.limits.longestSignInDelay);
    EXPECT_THAT(signIn("anna", "password"), Begins("ok#3#"));
    EXPECT_EQ(signIn("anna", "wrong"), "error#10") << "the last wait is over";
}

TEST_F(AccountsUnderGuessing, TheOwnersSignInGivesAGuesserElsewhereNothing)
{
    // No guess is right here, so the failures of the login pile up until the owner comes.
    guessFor(10s);
    advance(options.limits.longestSignInDelay);
    TestApp& owner = connect();
    owner.address = QHostAddress("10.0.1.1");
    EXPECT_THAT(owner.call({"login", "", "anna", "password"}), Begins("ok#3#"));

    TestApp& guesser = *guessers.front();
    EXPECT_EQ(guesser.call({"login", "", "anna", "guess"}), "error#10") << "the last wait is over";
    // Had the owner's sign-in wiped the failures for everyone, this second guess would have been
    // checked and answered with 10.
    EXPECT_EQ(guesser.call({"login", "", "anna", "guess"}), "error#17")
        << "the guesses before it still count";
}

TEST_F(AccountsUnderGuessing, TheOwnerRetryingEveryThreeSecondsGetsInWithinTheLongestWait)
{
    guessFor(12s);
    const QDateTime stopped = now;
    TestApp& owner = connect();
    owner.address = QHostAddress("10.0.1.1");
    constexpr host::Millis retryGap = 3s;
    QStringList verdicts;
    // value() gives an empty string for an index out of range, so the first round needs no check
    // of its own. The cap of 30 ends the loop if she never gets in.
    while (verdicts.size() < 30 && !verdicts.value(verdicts.size() - 1).startsWith("ok#3#")) {
        advance(retryGap);
        verdicts += owner.call({"login", "", "anna", "password"});
    }
    // Takes the success off the list, so that only the refusals before it are left to check.
    EXPECT_THAT(verdicts.takeLast(), Begins("ok#3#"));
    EXPECT_THAT(verdicts, testing::Each(Eq("error#17")))
        << "held: an answer that leaves her app its stored password";
    // She tries every 3 seconds, so she may notice the end of the wait up to one gap late.
    EXPECT_LE(host::Millis(stopped.msecsTo(now)), options.limits.longestSignInDelay + retryGap)
        << "her attempts while the last wait lasted did not lengthen it";
}

TEST_F(Accounts, GuessesFromOneAddressAtManyLoginsAreSlowedForItAlone)
{
    signUp("boris");
    TestApp& guesser = connect();
    guesser.address = QHostAddress("2001:db8::1");
    QStringList verdicts;
    for (int number = 0; number < 30; ++number)
        verdicts += guesser.call({"login", "", QString("user%1").arg(number), "guess"});
    // The free failures are checked, and one more that starts the wait. Each guess uses another
    // login, so the address alone can hold them, which error 31 says.
    EXPECT_EQ(verdicts.count("error#10"), options.limits.freeSignInFailuresPerAddress + 1);
    EXPECT_EQ(verdicts.count("error#31"), 30 - verdicts.count("error#10"));

    TestApp& neighbour = connect();
    // Differs from the guesser's address only in its end, so both fall into the same IPv6 network.
    neighbour.address = QHostAddress("2001:db8::2");
    EXPECT_EQ(neighbour.call({"login", "", "boris", "password"}), "error#31")
        << "an address of the same network is held with it";
    EXPECT_THAT(signIn("boris", "password"), Begins("ok#3#")) << "others are not held up";
    advance(1min);
    EXPECT_THAT(neighbour.call({"login", "", "boris", "password"}), Begins("ok#3#"));
}

/// Every guess spends what the host keeps of its login for a while.
TEST_F(Accounts, AnUnknownLoginCountsForAsMuchOfItAsTheAppSends)
{
    // Fills the login up to the length that counts. What is added to it, 8000 letters and the
    // number of the guess, lies beyond that length, so eight different texts are one login to the
    // host.
    const QString sent(host::typed::login, u'x');
    QStringList verdicts;
    for (int guess = 0; guess < 8; ++guess)
        verdicts += signIn(sent + QString(8000, u'y') + QString::number(guess), "guess");
    const int checked = options.limits.freeSignInFailuresPerLogin + 1;
    EXPECT_EQ(verdicts.count("error#10"), checked);
    EXPECT_EQ(verdicts.count("error#17"), 8 - checked) << "held as one login";
}

TEST_F(Accounts, APushTokenIsKeptNoLongerThanAPushServiceGivesOne)
{
    TestApp& anna = signUp("anna");
    const QString token = "dGVzdA:APA91b" + QString(150, u'Q');
    EXPECT_EQ(anna.ask("setos2", {"1", token}), "ok#14");
    EXPECT_EQ(stored("SELECT push_token FROM players WHERE login = 'anna'"), token);
    // A token of ordinary length was kept whole above; this one is cut to 1024 characters, not
    // refused.
    anna.ask("setos2", {"1", QString(8000, u'Q')});
    EXPECT_EQ(stored("SELECT length(push_token) FROM players WHERE login = 'anna'"), 1024);
}

TEST_F(Accounts, ARightPasswordForgivesTheTyposOfItsLoginAtItsAddress)
{
    // Three students make six typos from one address that has two for free. If the right password
    // forgave nothing, the address would be held while boris was still trying.
    options.limits.freeSignInFailuresPerAddress = 2;
    restart();
    const QStringList students{"anna", "boris", "carol"};
    for (const QString& student : students)
        signUp(student);
    const auto signInOnCampus = [this](const QString& login, const QString& password) {
        TestApp& app = connect();
        app.address = QHostAddress("10.0.0.1");
        return app.call({"login", "", login, password});
    };
    for (const QString& student : students) {
        EXPECT_EQ(signInOnCampus(student, "typo"), "error#10");
        EXPECT_EQ(signInOnCampus(student, "typo"), "error#10");
        EXPECT_THAT(signInOnCampus(student, "password"), Begins("ok#3#")) << student.toStdString();
    }
}

TEST_F(Accounts, AGuessWhoseLinkClosesAsItIsCheckedCountsAllTheSame)
{
    // With no free failures and a first delay as long as the longest, a single counted guess holds
    // the login for the full time.
    options.limits.freeSignInFailuresPerLogin = 0;
    options.limits.firstSignInDelay = options.limits.longestSignInDelay;
    signUp("anna");
    // Switched on after the sign-up, which needs its answer at once.
    options.hashInBackground = true;
    restart();
    TestApp& guesser = connect();
    EXPECT_EQ(guesser.call({"login", "", "anna", "guess"}), "no reply");
    // The link goes while the password is still being hashed, so the verdict has nobody left to
    // reach.
    host->disconnect(guesser.id);
    ASSERT_TRUE(eventually([this] { return host->isIdle(); }));
    // Refused although the password is right, which shows that the guess was counted. The answer
    // comes at once because a held sign-in is not hashed.
    EXPECT_EQ(signIn("anna", "password"), "error#17");

    advance(options.limits.longestSignInDelay);
    TestApp& owner = connect();
    EXPECT_EQ(owner.call({"login", "", "anna", "password"}), "no reply") << "its hashing began";
    ASSERT_TRUE(eventually([&owner] { return !owner.inbox.isEmpty(); }));
    EXPECT_THAT(owner.inbox.first(), Begins("ok#3#"))
        << "the check that ended is under way no more";
}

TEST_F(Accounts, ASignInSentAgainWhileItWaitedIsNotHashedAgainButNoOtherOneIsLetIn)
{
    signUp("anna");
    options.hashInBackground = true;
    restart();
    TestApp& app = connect();
    const QStringList signIn{"login", "", "anna", "password"};
    // Sent three times before the first is answered, as an impatient app would do.
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(app.call(signIn), "no reply");
    ASSERT_TRUE(eventually([&app] { return !app.inbox.isEmpty(); }));
    EXPECT_EQ(app.take(3).size(), 3) << "the copies were let in as the first came";
    app.inbox.clear(); // What the sign-ins pushed.

    // A right password earlier on the same link must not let a wrong one through unchecked. "no
    // reply" tells that the host went off to hash it.
    EXPECT_EQ(app.call({"login", "", "anna", "wrong"}), "no reply") << "it is hashed";
    ASSERT_TRUE(eventually([&app] { return !app.inbox.isEmpty(); }));
    EXPECT_EQ(app.inbox.takeFirst(), "error#10");
    // What is remembered of the sign-in belongs to its link, so a new link has the same password
    // hashed again.
    EXPECT_EQ(connect().call(signIn), "no reply") << "hashed on a link of its own";
}

TEST_F(Accounts, TheOldPasswordHoldsUntilTheRecoveryPasswordIsUsed)
{
    TestApp& anna = signUp("anna");
    EXPECT_EQ(connect().call({"sendnewpass", "", "who@example.org"}), "error#6");
    EXPECT_EQ(connect().call({"sendnewpass", "", "anna@example.org"}), "ok#2");
    // The letter is written to a file in the data folder, from which the test reads the new
    // password.
    QFile outbox(options.dataFolder + "/outbox.txt");
    ASSERT_TRUE(outbox.open(QFile::ReadOnly));
    // The file holds passwords in plain text, so the group and other users must not be able to
    // read it.
    EXPECT_FALSE(outbox.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    const QString fresh =
        QRegularExpression("password: (\\w+)").match(outbox.readAll()).captured(1);

    // The order matters: the old password is tried before the new one is used, since that use ends
    // both the old password and the session that anna had.
    EXPECT_THAT(signIn("anna", "password"), Begins("ok#3#"));
    EXPECT_THAT(signIn("anna", fresh), Begins("ok#3#"));
    EXPECT_EQ(signIn("anna", "password"), "error#10");
    EXPECT_EQ(anna.ask("update"), "error#13");
}

TEST_F(Accounts, RecoveryLettersAreLimitedPerEmailAndPerAddress)
{
    signUp("anna");
    const auto ask = [this](const QString& email, const char* address) {
        TestApp& app = connect();
        app.address = QHostAddress(address);
        return app.call({"sendnewpass", "", email});
    };
    for (int letter = 0; letter < 3; ++letter)
        EXPECT_EQ(ask("ANNA@example.org", "10.0.0.1"), "ok#2");
    EXPECT_EQ(ask("anna@example.org", "10.0.0.2"), "error#17");
    // Requests for unknown e-mails count for the address as well: 3 + 7 = 10 were answered, and
    // the next is refused.
    for (int request = 0; request < 7; ++request)
        EXPECT_EQ(ask(QString("who%1@example.org").arg(request), "10.0.0.1"), "error#6");
    EXPECT_EQ(ask("who@example.org", "10.0.0.1"), "error#17");
    advance(1h);
    EXPECT_EQ(ask("anna@example.org", "10.0.0.1"), "ok#2");
    QFile outbox(options.dataFolder + "/outbox.txt");
    ASSERT_TRUE(outbox.open(QFile::ReadOnly));
    // Three letters before the limit and one after the hour; neither the refusals nor the unknown
    // e-mails wrote any.
    EXPECT_EQ(outbox.readAll().count("password: "), 4);
}

TEST_F(Accounts, ThingsAreBoughtOnceAndARefusalBuysNothing)
{
    TestApp& anna = signUp("anna");
    // Enough for avatar 10 and background 1, which take 30 together, but not for avatar 11 after
    // the first purchase.
    setCoins(anna, 35);
    EXPECT_EQ(anna.ask("setava", {"16"}), "error#12");
    EXPECT_EQ(anna.ask("setava", {"10"}), "ok#5");
    // Already owned, so it is put on again at no cost; the final 5 coins confirm it.
    EXPECT_EQ(anna.ask("setava", {"10"}), "ok#5");
    EXPECT_EQ(anna.ask("setava", {"11"}), "error#36");
    EXPECT_EQ(anna.ask("setbg", {"1"}), "ok#52#1");
    EXPECT_EQ(anna.field(3, "getavatars"), "10");
    EXPECT_EQ(anna.field(3, "getbgs"), "1");
    EXPECT_EQ(anna.coins(), 5);
}

TEST_F(Accounts, AVideoPaysOnceItIsAllowedAndTheBonusOnceADay)
{
    TestApp& anna = signUp("anna");
    // No video was allowed yet, so the claim pays nothing and the coins stay at 100.
    anna.ask("givevideoreward");
    EXPECT_EQ(anna.coins(), 100);
    EXPECT_EQ(anna.ask("playrewvideo"), "ok#77");
    // One permission pays for one claim: the first adds 2 coins and the second nothing.
    anna.ask("givevideoreward");
    anna.ask("givevideoreward");
    EXPECT_EQ(anna.coins(), 102);
    EXPECT_EQ(anna.ask("playrewvideo"), "error#56#1");

    EXPECT_EQ(anna.ask("getdailyreward"), "ok#90");
    advance(11h);
    EXPECT_EQ(anna.ask("getdailyreward"), "error#62");
    // Twelve hours after the first bonus the next is given, while at eleven it was still refused.
    advance(1h);
    EXPECT_EQ(anna.ask("getdailyreward"), "ok#90");
    // The 102 from before and two bonuses of 10; the refused request added nothing.
    EXPECT_EQ(anna.coins(), 122);
}
