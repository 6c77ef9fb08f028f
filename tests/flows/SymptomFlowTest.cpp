/*
 * Searches by symptoms on two pages and checks the rows of queries, the drawing of results and the
 * suggestions under the input. add() drives the search as a player would, and lastSearch() reads
 * the newest command, whose queries are joined by "#" with the page's number after "|". The
 * server's replies are pushed by hand.
 */
#include "support/AppTest.h"

#include <QScreen>

namespace {

class SymptomFlow : public SignedInTest {
protected:
    void add(const QStringList& queries)
    {
        for (const QString& query : queries) {
            type("hint", query);
            tap("Поиск");
        }
    }
    // Needs a search to have been sent, as last() may not be called on an empty list.
    QString lastSearch() { return host().received("startsearch").last(); }

    /// Where the window as it was painted, area by area, differs from the scene drawn afresh.
    int strayPixels()
    {
        settle();
        for (int turn = 0; turn < 3; ++turn) // Scene, view and window each take one.
            QCoreApplication::processEvents();
        const QImage painted = stage().screen()->grabWindow(stage().winId()).toImage();
        const QImage drawn = stage().grab().toImage().convertToFormat(painted.format());
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                count += painted.pixel(x, y) != drawn.pixel(x, y);
        return count;
    }
};

TEST_F(SymptomFlow, AFreedRowIsTakenNextAndTenAreTheMost)
{
    open(PageId::DisDiffPage);
    add({"A", "B", "C"});
    // Frees the middle row. D takes it over, so the order sent is A, D, C and not A, C, D.
    tapNamed("qrcl_1");
    add({"D"});
    EXPECT_EQ(lastSearch(), "A#D#C|3");
    EXPECT_LT(named("qrinp_1").y(), named("qrinp_2").y());

    type("qrinp_0", "E");
    // The empty query adds no row. With E, D and C in place, 4 to 10 fill the limit of ten, and 11
    // is refused but stays in the input.
    add({"", "4", "5", "6", "7", "8", "9", "10", "11"});
    EXPECT_EQ(lastSearch(), "E#D#C#4#5#6#7#8#9#10|3");
    EXPECT_EQ(notice(), "Максимум 10 запросов");
    EXPECT_EQ(named<Input>("hint").text(), "11");
    EXPECT_GT(named("searchData").y(), named("qrData").bottom());
}

TEST_F(SymptomFlow, ResultsAreDrawnForTheShownPageAndOpenOnlyWebAddresses)
{
    const QString results =
        "ok#18##Грипп**http://med.example/flu**76**Вирус!!Ангина**file:///etc/passwd**9**Горло";
    open(PageId::DisSearchPage);
    add({"Жар"});
    tapNamed("fqr_0");
    EXPECT_EQ(lastSearch(), "Жар#|1");
    host().push("ok#18##");
    EXPECT_THAT(texts(), ElementsAre("Поиск", "x", ln("Empty")));

    host().push(results);
    EXPECT_FALSE(sees("Вирус"));
    // This result's address is a file: one, so the tap opens nothing, while the http address of
    // the other does open.
    tap("Ангина");
    EXPECT_FALSE(browser().isOpen());
    tap("76%");
    EXPECT_THAT(browser().history, ElementsAre("http://med.example/flu"));
    pressBack();

    drag({300, 600}, {100, 600});
    settle();
    // The same reply, after the swipe to the other page, now shows the symptoms, and tapping one
    // opens no address.
    host().push(results);
    tap("Вирус");
    EXPECT_FALSE(browser().isOpen());
}

TEST_F(SymptomFlow, SuggestionsThatRunOutLeaveNothingOnScreen)
{
    open(PageId::DisSearchPage);
    stage().show();
    type("hint", "л");
    // Gives the app time to ask for suggestions after the last key.
    advance(500ms);
    host().push("ok#17##лихорадка!лимфаденит!лейкоз!люмбаго!лактостаз");
    ASSERT_TRUE(sees("люмбаго"));
    ASSERT_EQ(strayPixels(), 0);

    type("hint", "лщ");
    advance(500ms);
    host().push("ok#17##");
    EXPECT_THAT(host().received("getdshint"), ElementsAre("1|л|", "1|лщ|"));
    // The longer list has to be wiped from the window by the empty reply; an area not repainted
    // would leave pixels behind.
    EXPECT_EQ(strayPixels(), 0);
}

} // namespace
