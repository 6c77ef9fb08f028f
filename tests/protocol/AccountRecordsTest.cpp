/*
 * Feeds sample replies and list texts to the account, game and shop parsers and compares the
 * records field by field. Replies go through ReplyFrame first, while the lists take their text
 * directly. Many samples hold empty, missing or surplus values, to pin down what a parser skips,
 * bounds or fills with a default.
 */
#include "protocol/records/AccountRecords.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(LoginRecord, ReadsTheProfile)
{
    // The 0 after the push flag and the x before the password belong to no field of the record.
    // The empty name between bob and anna is kept, because a holder's place in the list decides
    // the crown.
    const auto record = LoginRecord::parse(ReplyFrame::parse(
        "ok#3#anna#KEY#7#Uni#3000.5#12#2#Anna#Li#Omsk#1#0#5/anna#Surgery/0.4#bob,,anna#x#pw"));
    EXPECT_THAT(record, FieldsAre("anna", "KEY", "7", "Uni", 3000.5, 12, 2, "Anna", "Li", "Omsk",
                                  true, "5/anna", Optional(FieldsAre("Surgery", 0.4)),
                                  ElementsAre("bob", "", "anna"), "pw"));
    EXPECT_FALSE(LoginRecord::parse(ReplyFrame::parse("ok#3#anna")).profession);
}

TEST(UpdateRecord, ReadsTheProfileAndKnowsALostSession)
{
    // The text stops before the two tournament waiting fields, so the same sample serves with
    // them, as 6 and 8, and without them, when otournWait is empty.
    const QString text = "ok#19#2#Anna#Li#Uni#Omsk#7#10#0#1#run#board#old#55#3#4#9/x/Win#bob";
    const auto got = UpdateRecord::parse(ReplyFrame::parse(text + "#6#8"));
    EXPECT_THAT(std::tie(got.firstName, got.lastName, got.university, got.town, got.avatarId,
                         got.allowPush),
                FieldsAre("Anna", "Li", "Uni", "Omsk", "7", false));
    EXPECT_THAT(std::tie(got.newEvents, got.points, got.gold, got.gamesWon, got.gamesLost),
                FieldsAre(2, 10, "55", 3, 4));
    EXPECT_THAT(std::tie(got.currentGames, got.currentGame, got.oldGames, got.rewards.text),
                FieldsAre("run", "board", "old", "9/x/Win"));
    EXPECT_THAT(std::tie(got.crownHolders, got.otournWait, got.otournWait2),
                FieldsAre(ElementsAre("bob"), Optional(QString("6")), "8"));
    EXPECT_FALSE(UpdateRecord::parse(ReplyFrame::parse(text)).otournWait);
    // Lacking the optional last fields is no sign of a lost session.
    EXPECT_FALSE(UpdateRecord::parse(ReplyFrame::parse(text)).isSessionLost());
    EXPECT_TRUE(UpdateRecord::parse(ReplyFrame::parse("ok#19#0")).isSessionLost());
}

TEST(Crowns, TheFirstTitleHeldDecides)
{
    // The place in the list picks the number: the first four places give 1, 4, 5 and 2, and a
    // fifth gives 0, the same as not being listed.
    const QStringList holders{"a", "b", "c", "d", "fifth"};
    for (const auto& [login, crown] :
         {std::pair{"a", 1}, {"b", 4}, {"c", 5}, {"d", 2}, {"fifth", 0}, {"z", 0}})
        EXPECT_EQ(crownNumber(login, holders), crown) << login;
    // Held twice, the earlier place counts: index 1 gives 4, not the 5 of index 2. An empty login
    // gets 0 even where a title has no holder, since two empty names are no match.
    EXPECT_EQ(crownNumber("a", {"", "a", "a"}), 4);
    EXPECT_EQ(crownNumber("", {"", "a"}), 0);
}

TEST(RewardsList, ReadsBothSpellingsAndIsBounded)
{
    // In the second spelling [] stands for the slash and () for the star. A reward with only its
    // first part gets empty texts for the rest.
    const auto expected = ElementsAre(Reward{"9", "x2", "First win"}, Reward{"3", "", ""});
    EXPECT_THAT(RewardsList::parse("9/x2/First win*3").rewards, expected);
    EXPECT_THAT(RewardsList::parse("9[]x2[]First win()3").rewards, expected);
    EXPECT_THAT(RewardsList::parse("").rewards, IsEmpty());
    // A million rewards are cut to the first 200 allowed.
    EXPECT_THAT(RewardsList::parse(QString("1/a/b*").repeated(1'000'000)).rewards, SizeIs(200));
}

TEST(GameList, JoinsRunningAndFinishedGames)
{
    // The last two values of a row are the player on move and the winner, both counted from one.
    // Game 1 ends in 2 and nothing, so it is anna's move; game 3 ends in 2 and 1, so bob has won
    // and anna has no move. Out-of-range numbers are bounded: -5 seconds become 0 and a share of 7
    // becomes 1.
    const auto games = GameList::parse("1/bob/anna//eve/0.5/1/-5/2/!2/anna////7/x/60/9/0",
                                       "3/bob/anna///1/6/0/2/1")
                           .games;
    ASSERT_THAT(games, ElementsAre(FieldsAre("1", _, 0.5, GameKind::fast, 0, 2, 0),
                                   FieldsAre("2", _, 1, GameKind::duel, 60, 9, 0),
                                   FieldsAre("3", _, 1, GameKind::tournament, 0, 2, 1)));
    EXPECT_THAT(games[0].opponentsOf("anna"), ElementsAre("bob", "eve"));
    EXPECT_TRUE(games[0].isMoveOf("anna"));
    EXPECT_FALSE(games[1].isMoveOf("anna"));
    EXPECT_FALSE(games[2].isMoveOf("anna"));
    EXPECT_TRUE(games[2].isWonBy("bob"));
    EXPECT_FALSE(games[2].isWonBy("anna"));
    EXPECT_THAT(GameList::parse("", "").games, IsEmpty());
}

TEST(ShopLists, ListOnlyWhatCanBeShown)
{
    // The row ending in 5 is left out while those ending in 1 and 4 stay, and the empty piece
    // after the last ! adds no row.
    EXPECT_THAT(AvatarList::parse("1/Student/0/x/1!2/Hidden/5/x/5!7/Surgeon/50/x/4!8").avatars,
                ElementsAre(FieldsAre("1", "Student", 0, 1), FieldsAre("7", "Surgeon", 50, 4)));
    EXPECT_THAT(BgList::parse("3/20!").backgrounds, ElementsAre(FieldsAre(3, 20)));
    EXPECT_TRUE(OwnedList::parse("12,7").contains(7));
    // Entries are compared whole, so 12 does not count as owning 1.
    EXPECT_FALSE(OwnedList::parse("12,7").contains("1"));
}

TEST(SocDataRecord, CountsFromTheFirstDataField)
{
    // The sample names show the counting: h1, h11 and h12 stand at data fields 1, 11 and 12 when
    // the field after the command number is 0.
    EXPECT_THAT(
        SocDataRecord::parse(
            ReplyFrame::parse("ok#58#0#h1#2#a@b#anna#Anna#Li#Omsk#Uni#9#10#h11#h12")),
        FieldsAre(FieldsAre("h1", "h11", "h12"), "a@b", "anna", "Anna", "Li", "Omsk", "Uni"));
}

TEST(UserCardRecord, ResolvesTheCrownAndSortsTheProfessions)
{
    // Bob is second in the holders anna/bob, which gives crown 4. The points 99.9 are cut to 99,
    // the profession without a name is dropped, and the rest are sorted by falling share.
    EXPECT_THAT(
        UserCardRecord::parse(
            "bob!Bob!Ray!Uni!Omsk!7!2!99.9!x!5!6!9/a/b!anna/bob!Surgery,0.25/,0.9/Therapy,0.5"),
        FieldsAre("bob", "Bob", "Ray", "Uni", "Omsk", "7", true, 99, 5, 6,
                  RewardsList::parse("9/a/b"), 4,
                  ElementsAre(FieldsAre("Therapy", 0.5), FieldsAre("Surgery", 0.25))));
}
