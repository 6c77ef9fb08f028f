/*
 * Parses chat, message, event, player and ranking texts, with small rows built by playerRow. Chat
 * lists are also written with toText and read back. The ranking tests give the same rows to
 * different rank kinds, because the kind decides whether gaps, crowns and the university name are
 * filled in. Rows without a login or name are skipped throughout.
 */
#include "protocol/records/RatingRecords.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// The place is used twice, in the login and as the last value, since arg replaces both %1 at once.
// Place 57 gives p57 and a row ending in 57.
QString playerRow(int place, const QString& title = {})
{
    return QString("p%1/7/Uni/Omsk/10.9/A/B/2/9[]x[]Win()3/%2/%1").arg(place).arg(title);
}

// Parses the text anew and picks a single member from each row, so a test can compare a whole
// column at a time.
template <class Value>
std::vector<Value> column(const QString& text, int kind, Value RankedPlayer::*member)
{
    std::vector<Value> values;
    for (const RankedPlayer& row : RankList::parse(text, kind).players)
        values.push_back(row.*member);
    return values;
}

} // namespace

TEST(ChatLists, AnyTextSurvivesTheHandOver)
{
    // Holds the separators themselves, text that already looks like an escape, and a character
    // outside the 16-bit range. If the percent sign were not escaped too, %23 would come back as
    // #.
    const QString awkward = "#1 * 2/3 100% %23 %2A%25 😀";
    // The second message is empty in all its fields and must still come back as a message.
    const ChatMessageList chat{{{"21:05 09/03", awkward, awkward, true, false, 1700000000123}, {}}};
    EXPECT_EQ(ChatMessageList::parse(chat.toText()).messages, chat.messages);
    const ChatPartnerList list{{{awkward, true, 2}, {"bob", false, 0}}};
    EXPECT_EQ(ChatPartnerList::parse(list.toText()).partners, list.partners);
    EXPECT_EQ(ChatMessageList().toText(), "");
}

TEST(StoredMessageList, DatesAreOptionalAndInUtc)
{
    // 86461 is one day of 86400 seconds plus 61, the same moment as 00:01:01 on the second day in
    // UTC. A missing date and the unreadable "soon" both give none, and the empty row inside ** is
    // skipped.
    const auto date = Optional(QDateTime::fromSecsSinceEpoch(86461));
    EXPECT_THAT(StoredMessageList::parse(
                    "a[]x[]one[]1970-01-02 00:01:01**b[][]two[]86461*c[][]three*d[][]four[]soon")
                    .messages,
                ElementsAre(FieldsAre("a", "one", date), FieldsAre("b", "two", date),
                            FieldsAre("c", "three", std::nullopt),
                            FieldsAre("d", "four", std::nullopt)));
}

TEST(EventList, OnlyARewardEventCarriesAReward)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(60);
    // Both rows end in 9, but only the one with a 5 keeps it as its reward.
    EXPECT_THAT(EventList::parse("1/x/Won/5/60/9!2/x/Invited/4/60/9").events,
                ElementsAre(FieldsAre("Won", 5, time, "9"), FieldsAre("Invited", 4, time, "")));
}

TEST(PlayerLists, SkipEmptyLogins)
{
    // Only the part before the first ! lists invited players, so eve is never among them.
    EXPECT_THAT(InviteList::parse("anna/bob!eve").logins, ElementsAre("anna", "bob"));
    EXPECT_THAT(InviteList::parse("!eve").logins, IsEmpty());
    EXPECT_THAT(FriendList::parse("anna!bob!").logins, ElementsAre("anna", "bob"));
    EXPECT_THAT(PlayersOnlineList::parse("9!5*anna/7!/8!bob"),
                FieldsAre(FieldsAre(9, 5), ElementsAre("anna", "bob")));
}

TEST(PlayerSearchRecord, TellsNoRecordFromNoPlayer)
{
    // An empty text means no record at all, while a record with an empty login means that no such
    // player was found.
    EXPECT_THAT(PlayerSearchRecord::parse(""), FieldsAre(true, Eq(std::nullopt)));
    EXPECT_THAT(PlayerSearchRecord::parse("!7"), FieldsAre(false, Eq(std::nullopt)));
    EXPECT_THAT(PlayerSearchRecord::parse("bob!7!Uni!Omsk!10.9!Bob!Ray!3!9/x/Win").player,
                Optional(FieldsAre("bob", "7", "Uni", "Omsk", 10, "Bob", "Ray", Presence::online,
                                   RewardsList::parse("9/x/Win"))));
}

TEST(RankList, MarksGapsExceptWithinOneUniversity)
{
    // Place 57 does not follow 1 and is marked; 58 follows 57 and is not. Within one university
    // jumps are normal, as its players are picked from the overall order.
    const QString text = "1!1!Uni*" + playerRow(1) + '!' + playerRow(57) + '!' + playerRow(58);
    EXPECT_THAT(column(text, rankKind::overall, &RankedPlayer::followsGap),
                ElementsAre(false, true, false));
    EXPECT_THAT(column(text, rankKind::oneUniversity, &RankedPlayer::followsGap), Each(false));
    EXPECT_EQ(RankList::parse(text, rankKind::oneUniversity).universityName, "Uni");
    EXPECT_EQ(RankList::parse(text, rankKind::overall).universityName, "");
    const PlayerSummary first = RankList::parse(text, rankKind::overall).players.at(0).player;
    EXPECT_EQ(first.presence, Presence::inGame);
    EXPECT_THAT(first.rewards.rewards, SizeIs(2));
}

TEST(RankList, CrownsTitleHoldersAndTheBestOfAUniversity)
{
    // The title 2 earns crown 4 in every list, and 7 earns none. The 3 goes to the top row of the
    // player's own university, and only under the heading 2!1: under 2!2 the top row is not the
    // best one.
    const QString rows = playerRow(1) + '!' + playerRow(2, "2") + '!' + playerRow(3, "7");
    EXPECT_THAT(column("2!1*" + rows, rankKind::ownUniversity, &RankedPlayer::crown),
                ElementsAre(3, 4, 0));
    EXPECT_THAT(column("2!2*" + rows, rankKind::ownUniversity, &RankedPlayer::crown),
                ElementsAre(0, 4, 0));
    EXPECT_THAT(column("2!1*" + rows, rankKind::overall, &RankedPlayer::crown),
                ElementsAre(0, 4, 0));
}

TEST(RankList, ASkippedRowStillTakesItsPlace)
{
    // This heading starts the places at 31. The empty row gives no entry but uses up 32, so South
    // gets 33.
    EXPECT_THAT(RankList::parse("4!3*North/12/7!!South/3/8", rankKind::universities).universities,
                ElementsAre(FieldsAre("North", 12, "7", 31), FieldsAre("South", 3, "8", 33)));
    // A huge number in the heading must not overflow into a zero or negative place.
    EXPECT_GT(RankList::parse("1!9e99*North", rankKind::universities).universities.at(0).place, 0);
}

TEST(UniversityCardRecord, SkipsTheUnreadFields)
{
    // The two x values belong to no field, and 99.5 is cut to 99.
    EXPECT_THAT(
        UniversityCardRecord::parse(ReplyFrame::parse("ok#76#7#12#99.5#x#3#North#Omsk#x#5#6")),
        FieldsAre("7", 12, 99, "3", "North", "Omsk", 5, 6));
}
