#include "support/AppTest.h"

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
    QString lastSearch() { return host().received("startsearch").last(); }
};

TEST_F(SymptomFlow, AFreedRowIsTakenNextAndTenAreTheMost)
{
    open(PageId::DisDiffPage);
    add({"A", "B", "C"});
    tapNamed("qrcl_1");
    add({"D"});
    EXPECT_EQ(lastSearch(), "A#D#C|3");
    EXPECT_LT(named("qrinp_1").y(), named("qrinp_2").y());

    type("qrinp_0", "E");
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
    tap("Ангина");
    EXPECT_FALSE(browser().isOpen());
    tap("76%");
    EXPECT_THAT(browser().history, ElementsAre("http://med.example/flu"));
    pressBack();

    drag({300, 600}, {100, 600});
    settle();
    host().push(results);
    tap("Вирус");
    EXPECT_FALSE(browser().isOpen());
}

} // namespace
