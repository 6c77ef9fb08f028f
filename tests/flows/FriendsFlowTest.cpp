/*
 * Covers the pages that list other players, namely friends, invitations, search results and
 * players online, and the card that opens from them. Each test fills a page with a record or a
 * server frame, taps a row or a button and compares the command sent. Several also check that the
 * list changes by itself, without waiting for a reply.
 */
#include "support/AppTest.h"

namespace {

using FriendsFlow = SignedInTest;

TEST_F(FriendsFlow, RowsCloseUpAndTheButtonsFollowHoweverLongTheList)
{
    QStringList logins;
    for (int index = 0; index < 60; ++index)
        logins << "friend" + QString::number(index);
    tapMenuItem("Friends");
    host().push("ok#61#" + logins.join('!'));
    settle();
    // Row 0 lies at 0, so the top of row 1 is the height of a step.
    const qreal step = named("invinp_1").y();
    const qreal buttonsTop = named("bot_bt").y();
    EXPECT_EQ(named("invinp_59").y(), 59 * step);
    EXPECT_GT(buttonsTop, named("invData").bottom());

    tapNamed("invcl_1");
    EXPECT_THAT(host().received("dellfriend"), ElementsAre("anna|key|friend1"));
    // Rows keep their numbered names after a removal: invinp_2 moves into the place of row 1 and
    // is not renamed.
    EXPECT_EQ(named("invinp_2").y(), step);
    EXPECT_EQ(named("invcl_2").y(), step);
    EXPECT_EQ(named("bot_bt").y(), buttonsTop - step);
    tap("friend59");
    EXPECT_THAT(host().received("getuser"), ElementsAre("anna|key|friend59"));
}

TEST_F(FriendsFlow, AnInvitationIsAcceptedOrDeclined)
{
    open(PageId::InvitesPage, "boris!unread");
    tap("boris");
    tap("x");
    EXPECT_THAT(host().received("acceptinvite"), ElementsAre("anna|key|boris"));
    EXPECT_THAT(host().received("delinvite"), ElementsAre("anna|key|boris"));
    // The field after the login is no row of its own, so declining boris leaves an empty list.
    EXPECT_THAT(texts(), ElementsAre(ln("Empty")));
}

TEST_F(FriendsFlow, ASearchResultLeadsToTheCardWhichInvitesInTheSearchesMode)
{
    const auto inviteFromCard = [this] {
        host().push("ok#43#boris");
        settle();
        tap("Invite");
    };
    features().profile.rankStat = QStringList{"", "boris"};
    features().players.goSearchPlayer(Players::Accreditation);
    settle();
    host().push("ok#8#");
    // An empty reply shows the empty text, and the next reply with a player has to take it away
    // again.
    EXPECT_TRUE(sees(ln("Empty")));
    host().push("ok#8#boris!8!North!Tver!120.9!<u>B!Ivanov!2!");
    EXPECT_THAT(texts(), IsSupersetOf({"<u>B Ivanov", "North", "Tver", "Score: 120"}));
    EXPECT_TRUE(sees(ln("InGame")) && !sees(ln("Empty")));
    EXPECT_THAT(pictures(), ElementsAre("/ava_new/8.png", "/crowns/4.png"));
    tap("North");
    EXPECT_THAT(host().received("getuser"), ElementsAre("anna|key|boris"));

    inviteFromCard();
    open(PageId::FriendsPage);
    inviteFromCard();
    // The last field is the mode of the game. It is 2 for a card reached from the accreditation
    // search and back to 1 once the friends page is opened, so the mode must not outlive the
    // search.
    EXPECT_THAT(host().received("invite"), ElementsAre("anna|key|boris|2", "anna|key|boris|1"));
}

TEST_F(FriendsFlow, TheOwnCardOffersOnlyTheStatistics)
{
    open(PageId::InvitesPage);
    host().push("ok#43#anna!A!O!U!T!7!1!3000!!5!2!!anna///!Low,0.1/,0.5/High,0.9");
    settle();
    // The topics are sorted by share, High at 0.9 before Low at 0.1, and the one without a name is
    // left out.
    EXPECT_THAT(texts().mid(1, 11), ElementsAre("anna", "A O", "U", "T", "Score: 3000", "Online",
                                                ln("Stat"), " 5 ", " 2 ", "High", "Low"));
    EXPECT_FALSE(sees("Chat") || sees("Invite"));
    tap(ln("Stat"));
    EXPECT_THAT(host().words(), Contains("getuserstat"));
}

TEST_F(FriendsFlow, TheDeveloperPhrasesAreSearchedForAndSwitchTheMode)
{
    open(PageId::SearchPlayerPage);
    const std::pair<QString, bool> steps[] = {{"", false},          {"qarlinx end", false},
                                              {"qarlinx go", true}, {"qarlinx go", true},
                                              {"qarlinx", true},    {"qarlinx end", false}};
    for (const auto& [phrase, isOn] : steps) {
        type("input", phrase);
        tap("Search");
        EXPECT_EQ(shell().settings.devMode, isOn) << phrase.toStdString();
    }
    // The phrases go to the server like other searches; of the six steps just the empty one sends
    // nothing.
    EXPECT_EQ(host().received("searchuser").size(), 5);
}

TEST_F(FriendsFlow, ThePagerStandsAboveAndBelowThePlayersOnline)
{
    // The header holds the number of pages and the current one. Around page 5 of 9 the pager shows
    // two neighbours on either side, 3 to 7, plus both ends. The second entry of the list has no
    // login and gets no row.
    const std::pair<QString, QString> pagers[] = {{"1!1", "... 1 ..."},
                                                  {"9!1", "1 ... 2 3 ... 9 >"},
                                                  {"3!3", "< 1 ... 2 ... 3"},
                                                  {"9!5", "< 1 ... 3 4 5 6 7 ... 9 >"}};
    for (const auto& [header, pager] : pagers) {
        open(PageId::PlOnlListPage, header + "*boris/1!/2");
        EXPECT_EQ(texts().join(' '), pager + " boris " + pager);
    }
    // The current page and the dots send nothing. No reply comes to the request for page 3, so the
    // arrow still counts from 5 and asks for 6.
    for (const char* step : {"5", "...", "3", ">"})
        tap(step);
    EXPECT_THAT(host().received("getplonl"), ElementsAre("anna|key|3|9", "anna|key|6|9"));
}

} // namespace
