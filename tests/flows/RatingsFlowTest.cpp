/*
 * Feeds rating lists to the app and checks how rows are drawn, which tab is lit and what each tap
 * asks of the server. A list reply starts with the page count and the page, then "*", then rows
 * split by "!" with fields split by "/". show() forgets the commands that opened the list, so a
 * test sees just those its own taps caused.
 */
#include "support/AppTest.h"

namespace {

class RatingsFlow : public SignedInTest {
protected:
    void show(int kind, const QString& list)
    {
        features().ratings.goRankM();
        host().push(QString("ok#9#%1#").arg(kind) + list);
        settle();
        host().forget();
    }

    // The place stands in the name and in the last field, so a row can be found by either.
    static QString rowsAt(std::initializer_list<int> places)
    {
        QStringList rows;
        for (const int place : places)
            rows << QString("p%1/1/U/T/10/F/L/0///%1").arg(place);
        return rows.join('!');
    }
};

TEST_F(RatingsFlow, GapsAreMarkedAndLongTextsCut)
{
    show(1, "4!1*" + rowsAt({1, 2, 57, 58}));
    EXPECT_EQ(page(), PageId::Rank1Page);
    EXPECT_EQ(texts().count("..."), 1);
    // Places 1 and 2 follow on, as do 57 and 58, so one gap mark stands right before 57.
    EXPECT_EQ(texts().indexOf("...") + 1, texts().indexOf("57"));

    show(4, "1!1*boris/8/North University/Tver/99.9/Constantine/Tenletters/3/9[]x2[]a/2/1");
    EXPECT_EQ(title(), ln("Rank4"));
    // Names over ten characters keep ten and gain two dots, and the score 99.9 is cut to 99, not
    // rounded.
    EXPECT_THAT(texts(),
                IsSupersetOf({"Constantin.. Tenletters", "North Univ..", "Score: 99", "Online"}));
    EXPECT_THAT(pictures(), IsSupersetOf({"/crowns/4.png", "/rewards/9.png"}));
    tap("x2");
    EXPECT_THAT(host().received("getuser"), ElementsAre("anna|key|boris"));
}

TEST_F(RatingsFlow, TabsAndTheSharedBoxReloadWithTheLastPageCount)
{
    show(3, "4!1*" + rowsAt({1}));
    EXPECT_EQ(named("RI3").alpha(), 1);
    EXPECT_EQ(named("RI1").alpha(), 0.5);
    tapNamed("RI1");
    tapNamed("allRank");
    // The fields after the key are kind, page, page count, university and the box. The first
    // request goes unanswered, so page 3 is still shown when the box is tapped; ticking it turns
    // the last field from 1 to 0.
    EXPECT_THAT(host().received("getrank2"),
                ElementsAre("anna|key|1|-1|4||1", "anna|key|3|-1|4||0"));
    show(4, "1!1*");
    EXPECT_TRUE(named<CheckBox>("allRank").checked);
}

TEST_F(RatingsFlow, FromTheUniversitiesThroughACardToItsPlayers)
{
    show(2, "5!3*North/12/7!/0/0!South/3/9");
    // Two pages of fifteen come before page 3, so it starts at 31. The nameless row still uses up
    // 32, which leaves 33 for South.
    EXPECT_THAT(texts(), IsSupersetOf({"31", "33", "Participants: 12"}));
    tap("South");
    EXPECT_THAT(host().received("getuniver"), ElementsAre("anna|key|9"));
    host().push("ok#76#9#3#450.5##2#South#Tver##10#4");
    settle();
    EXPECT_THAT(texts(), IsSupersetOf({"Tver", "Score: 450", " 10 ", " 4 "}));
    tap(ln("ViewParticipants"));

    host().push("ok#9#5#2!1!Southern Medical*" + rowsAt({5}));
    settle();
    EXPECT_EQ(title(), "Southern Med..");
    EXPECT_EQ(named("RI2").alpha(), 1);
    tap(">");
    // The first request still carries the 5 pages of the university list. The next has the count
    // from the new reply and the full name, though the title shows it cut.
    EXPECT_THAT(host().received("getrank2"),
                ElementsAre("anna|key|5|-1|5|9|1", "anna|key|5|2|2|Southern Medical|1"));
}

TEST_F(RatingsFlow, NoUniversityGivesAWarningAndAnUnknownKindNothing)
{
    features().profile.univer.clear();
    show(3, "1!1*" + rowsAt({1}));
    EXPECT_THAT(texts(), ElementsAre(ln("RankUniWarning")));
    show(6, "1!1*");
    // Kind 6 has no page, so the one before it stays.
    EXPECT_EQ(page(), PageId::Rank3Page);
}

} // namespace
