/*
 * Drives a drop-down list through taps, pointer moves and drags on a test stage, and through its
 * own selection calls. The fixture collects the values that the list reports, so each test can
 * compare what the user sees with what the owner is told. Rows and the scrolling window are looked
 * up by name in the node tree.
 */
#include "elements/DropDown.h"

#include "elements/TextFieldS.h"
#include "platform/Viewport.h"
#include "support/StageTest.h"

namespace {

class DropDownList : public StageTest {
protected:
    DropDownList()
    {
        list.onChangeF = [this](int value) { reported << value; };
    }

    void addEntries(int count)
    {
        // Values start at 100 to keep them apart from indexes, and the "<u>" shows whether a label
        // is taken as plain text or as markup.
        for (int index = 0; index < count; ++index)
            list.addElement({100 + index, "<u>" + QString::number(index)});
    }

    Viewport& window() { return *list.child<Viewport>("win"); }
    TextFieldS& row(int index)
    {
        return *window().content().child<TextFieldS>("tfw_" + QString::number(index));
    }

    // Must stay above the list, which is created inside it while the members are initialised in
    // this order.
    Node& parent = root.add();
    DropDown& list = parent.add<DropDown>(clock, stage, font, "Choose", Box::pixels(200));
    QList<int> reported;
};

TEST_F(DropDownList, WithoutEntriesItStaysShut)
{
    tap(list);
    list.selectElement(0);

    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(list.text(), "Choose");
    EXPECT_EQ(list.getSelectedValue(), -1);
    EXPECT_EQ(list.getSelectedLabel(), "");
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(DropDownList, ItOpensOverItsNeighboursAndATapOnARowChooses)
{
    // This neighbour is added after the list and covers the heights 50 to 150, so the open rows
    // must rise above it to receive the tap.
    parent.add().fillRect({0, 50, 400, 100}, 0);
    addEntries(8);
    EXPECT_EQ(list.text(), "<u>0");

    tap(list);
    EXPECT_EQ(list.child("scrollSpr"), nullptr);
    // The chosen row starts out marked; the mark then follows the pointer to row 1 before anything
    // is chosen.
    const Rgb marked = row(0).color();
    finger.moveTo(middleOf(row(1)));
    EXPECT_EQ(row(1).color(), marked);
    EXPECT_NE(row(0).color(), marked);
    tap(row(1));

    EXPECT_THAT(reported, ElementsAre(101));
    EXPECT_EQ(list.text(), "<u>1");
    EXPECT_FALSE(list.isOpen());
}

TEST_F(DropDownList, AnUnknownValueChangesNothingAndAnUnknownIndexOnlyCloses)
{
    addEntries(3);
    list.selectByVal(102);
    // With three entries the valid indexes are 0 to 2, so 3 and -1 lie just outside either end.
    for (const int index : {3, -1}) {
        tap(list);
        list.selectByVal(7);
        EXPECT_TRUE(list.isOpen());
        list.selectElement(index);
        EXPECT_FALSE(list.isOpen());
    }

    EXPECT_THAT(reported, ElementsAre(102));
    EXPECT_EQ(list.select, 2);
}

TEST_F(DropDownList, ALongListIsClippedAndItsThumbLeadsToTheLastRow)
{
    addEntries(20);
    const qreal width = list.width();
    parent.setClip({0, 0, 400, list.height() + 100});
    tap(list);
    EXPECT_EQ(window().height(), 150);
    EXPECT_EQ(window().width(), width - 4 * list.PADDING);

    finger.press(middleOf(*list.child("scrollSpr")));
    finger.moveTo({390, 600});
    clock.advance(50ms);
    finger.release();
    finger.moveTo({0, 0});
    clock.advance(50ms);
    // The last row plus the padding ends exactly at the window's lower edge, which means the list
    // is scrolled to its end.
    EXPECT_EQ(row(19).scenePos().y() + row(19).height() + list.PADDING, window().bottom());

    parent.setClip({0, 0, 400, 666});
    finger.press(middleOf(*list.child("scrollSpr")));
    // The list goes away while its thumb is still held; the later tick and release must find
    // nothing to log.
    list.removeElem();
    clock.advance(50ms);
    finger.release();
    EXPECT_THAT(eventLog, IsEmpty());
}

} // namespace
