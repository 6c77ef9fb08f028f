/*
 * Throws 6000 random commands at one host from two signed-in players and demands an answer to
 * each. Words come from two lists, fields from a small set of plausible and odd values, and the
 * fixed seed draws the same sequence in each run. The sign-in, letter and registration limits are
 * raised before restart(), because the host takes its options when it is built.
 */
#include "host/HostFixture.h"

#include <QRandomGenerator>

using MangledCommands = HostFixture;

TEST_F(MangledCommands, EveryWordIsKnownAndSurvivesAnyFields)
{
    // These words go without a login and key, so call() sends them as they are; the others go
    // through ask().
    const QStringList open = QString("login register sendnewpass socialdata sociallogin getconfig "
                                     "getdshint startsearch")
                                 .split(' ');
    const QStringList words =
        open
        + QString(
              "update gooffline goonline setos2 settings getavatars setava getbgs setbg "
              "getuserstat getunihint sendmess getonline getonline2 userexist getevents getuser "
              "searchuser getinvites acceptinvite delinvite getfriends addfriend dellfriend "
              "getplonl play unplay playft unplayft playrnk unplayrnk playlg unplaylg playft2 "
              "unplayft2 playotn unplayotn playacr unplayacr playft3 unplayft3 getgame "
              "startplay choosethm changethm ansqst delwrongqst invite reportqst gettourns "
              "gettourn accepttourn getotournwp ansotourn ansotournotn updateotourn "
              "updateotournotn getrank2 getuniver gettasks gettask starttask answertask "
              "removetasktime addtaskstars gettaskqst addtaskstar reportqsttask getuqthms "
              "getuqqsts getuqqst getuqrank getuqcomm senduqcomm setuqrank adduqqst edituq "
              "playrewvideo givevideoreward getdailyreward")
              .split(' ');
    // Three of the thirteen values are "1", so ids that exist come up often.
    const QStringList values{"1",    "1",     "1",       "2",    "3",       "",         "-1",
                             "anna", "boris", "Bot_Ada", "1e99", "1000000", "'; --#!/*"};
    // Error 17 is a failure here, and every reply is awaited.
    options.limits.freeSignInFailuresPerLogin = options.limits.freeSignInFailuresPerAddress = 1e6;
    options.limits.recoveryLettersPerEmail = options.limits.recoveryLettersPerAddress = {1e6, 1e6};
    options.limits.registrationsPerAddress = {1e6, 1e6};
    restart();
    TestApp* players[] = {&signUp("anna"), &signUp("boris")};
    QRandomGenerator chance(7);
    for (int step = 0; step < 6000; ++step) {
        const QString word = words[chance.bounded(words.size())];
        QStringList fields(chance.bounded(7));
        for (QString& field : fields)
            field = values[chance.bounded(values.size())];
        TestApp& app = *players[step % 2];
        const QString reply =
            open.contains(word) ? app.call(QStringList{word} + fields) : app.ask(word, fields);
        // error#1 is taken for an unknown word, except from getrank2, whose ordinary replies may
        // include it.
        const bool unknown = reply == u"error#1" && word != u"getrank2";
        ASSERT_FALSE(unknown || reply == u"no reply" || reply == u"error#17")
            << (word + ' ' + fields.join('|') + " -> " + reply).toStdString();
        // In all, 6000 steps of 100ms take the players through ten minutes of the host's clock,
        // with one tick after each command.
        advance(100ms);
    }
    EXPECT_GE(stored("SELECT min(coins) FROM players").toInt(), 0);
}
