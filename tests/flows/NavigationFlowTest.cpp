/*
 * Checks where the back button and the swipes lead from each page, by PageId number. targetFrom
 * sets the current page by hand, runs the action and reads which page the switch was told to go
 * to, so a whole table of pages can be tried without building them. Pages that send a request
 * first have no target to read and are judged by their commands.
 */
#include "support/AppTest.h"

namespace {

class NavigationFlow : public SignedInTest {
protected:
    /// The page that `action` sets out for from page `number`, which need not be built for it.
    int targetFrom(int number, const Action& action)
    {
        PageSwitch& pages = shell().pageSwitch;
        pages.curPage = PageId(number);
        // Clears the target of the previous call; if the action goes nowhere, the result is -1.
        pages.nextPage = PageId::None;
        action();
        return int(pages.nextPage);
    }

    int backFrom(int number)
    {
        return targetFrom(number, [this] { pressBack(); });
    }
};

TEST_F(NavigationFlow, EachPageHasItsWayBack)
{
    // Pages missing from this map lead back to the main page, number 1.
    const std::map<int, int> notToTheMainPage{
        {3, 2},   {6, 5},   {9, 8},   {10, 8},  {15, 28}, {25, 24}, {34, 33}, {36, 31}, {38, 37},
        {40, 39}, {41, 40}, {42, 40}, {43, 39}, {44, 43}, {45, 44}, {46, 54}, {49, 48}, {50, 49},
        {51, 49}, {52, 49}, {53, 28}, {55, 54}, {56, 55}, {57, 56}, {58, 57}, {59, 54}, {60, 59},
        {61, 63}, {62, 54}, {63, 62}, {64, 54}, {65, 64}, {66, 65}, {67, 66}};
    const QList<int> askingFirst{20, 23, 27, 35}; // The server, or the player.

    for (int page = 2; page <= 68; ++page) {
        if (askingFirst.contains(page))
            continue;
        EXPECT_EQ(backFrom(page), notToTheMainPage.contains(page) ? notToTheMainPage.at(page) : 1)
            << "from page " << page;
    }
}

TEST_F(NavigationFlow, TheWayBackDependsOnWhereThePlayerCameFrom)
{
    // With a game open these pages return to its board; without one, 9 and 10 lead to 8, and 8 and
    // 22 to the main page.
    features().duel.curGame = "12";
    for (const int page : {8, 9, 10, 22})
        EXPECT_EQ(backFrom(page), 21);

    // The place of origin now decides: 15 would otherwise lead to 28, and 24 to the main page.
    features().players.goSearchPlayer(Players::Accreditation);
    EXPECT_EQ(backFrom(15), 54);
    features().tournaments.tournsType = Tournaments::Accreditation;
    EXPECT_EQ(backFrom(24), 54);
}

TEST_F(NavigationFlow, SwipesGoRoundTheSymptomPagesAndTheRatings)
{
    const Action left = [this] { shell().gestures.swipedLeft(); };
    const Action right = [this] { shell().gestures.swipedRight(); };
    for (const auto& [page, next] : {std::pair(11, 12), {12, 13}, {13, 11}}) {
        EXPECT_EQ(targetFrom(page, left), next);
        EXPECT_EQ(targetFrom(next, right), page);
    }
    EXPECT_EQ(targetFrom(5, left), -1);

    for (int page = 16; page <= 20; ++page) {
        targetFrom(page, left);
        targetFrom(page, right);
    }
    backFrom(20);
    QString kinds;
    for (const QString& fields : host().received("getrank2"))
        kinds += fields.section('|', 2, 2);
    // Two digits for each page, left then right, and one for the way back. Pages 16 to 19 are
    // kinds 1 to 4 in a ring, so 16 asks for 2 and 4, and 19 for 1 and 3. Page 20 acts as kind 2:
    // it asks for 3 and 1, and back asks for 2.
    EXPECT_EQ(kinds, "24314213312");
}

} // namespace
