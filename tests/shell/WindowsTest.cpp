/*
 * Checks the windows that lie over a page, the sections that open within it, the traffic log and
 * the help. Windows are nodes of the same content as the page, so their place in the node list
 * decides what covers what. The Windowing tests begin signed in, while the Help test starts the
 * app itself, since what changes from one start to the next is its subject.
 */
#include "pages/Page.h"
#include "platform/Logs.h"
#include "support/AppTest.h"

namespace {

using Windowing = SignedInTest;
using Help = AppTest;

TEST_F(Windowing, TheLaterWindowLiesOnTopButBackClosesTheSecondThenTheFirst)
{
    // The names go by kind and not by order: showText opens window2 and confirm opens window1.
    shell().windows.showText(QString("Second"));
    shell().windows.confirm(QString("First"), QString("Yes"), {});
    settle();
    EXPECT_EQ(shell().content.nodes().back()->name(), "window1");

    pressBack();
    settle();
    EXPECT_FALSE(sees("Second"));
    EXPECT_TRUE(sees("First"));
    // Back closes the remaining window and leaves the menu shut; only the next press, with no
    // window left, opens the menu.
    pressBack();
    EXPECT_FALSE(shell().sideMenu.menuShowed);
    pressBack();
    EXPECT_TRUE(shell().sideMenu.menuShowed);
}

TEST_F(Windowing, WhatArrivesWhileAWindowIsOpenGoesBeneathIt)
{
    open(PageId::SettingsPage);
    type("hint", "Nor");
    advance(1s);
    shell().windows.showText(QString("Help"));
    settle();
    host().push("ok#17##North University!Nordic School");
    settle();
    const std::vector<Node*>& page = shell().content.nodes();
    // An earlier place in the list means lying beneath, so the suggestions must come before the
    // window.
    EXPECT_TRUE(std::ranges::find(page, &named("hintData"))
                < std::ranges::find(page, &named("window2")));
    // The window covers the suggestion, so the tap does not reach it and the field keeps what was
    // typed.
    tap("Nordic School");
    EXPECT_EQ(named<Input>("hint").text(), "Nor");
}

TEST_F(Windowing, TheButtonUnderALongTextCanBeReachedAndNoWindowOutlivesItsPage)
{
    const auto leave = [this] { features().account.goReg(); };
    // The action changes the page, which must take the window along with it.
    shell().windows.confirm(QString("word ").repeated(400), QString("Yes"), leave);
    settle();

    tap("Yes");
    settle();

    EXPECT_EQ(page(), PageId::RegPage);
    EXPECT_EQ(find("window1"), nullptr);
    EXPECT_FALSE(shell().windows.isAnyShown());
}

TEST_F(Windowing, ASectionMakesRoomForItselfAndGivesItBack)
{
    open(PageId(47));
    Page page(shell());
    page.toggle(QString("Toggle"), 1);
    // The number 1 ties the section to the toggle above it, and false leaves it closed at first.
    const Node& section = page.section(1, false, [](Column& in) { in.label(QString("Inside")); });
    const Label& below = page.label(QString("Below"));
    // Noted while the section is closed, as the label must return to exactly this place.
    const qreal closedTop = below.y();

    tap("Toggle");
    settle();
    EXPECT_TRUE(sees("Inside"));
    EXPECT_EQ(below.y(), section.bottom() + page.PADDING);
    tap("Toggle");
    settle();
    EXPECT_FALSE(sees("Inside"));
    EXPECT_EQ(below.y(), closedTop);
}

TEST_F(Windowing, TheTrafficLogKeepsTwentyLinesOfDeveloperModeAndItsOpenWindowGrows)
{
    shell().logs.traceS("before");
    shell().devLogs.setDevMode(true);
    shell().logs.traceS("first");
    shell().devLogs.openDevS();
    EXPECT_EQ(named<Label>("slog").text(), "first");

    for (int line = 1; line <= 21; ++line)
        shell().logs.traceS(QString("<u>%1").arg(line));

    // The open window had "first" and gained 21 lines, which makes 22 with the newest on top;
    // opened anew, it shows just the 20 kept, from 21 down to 2.
    QStringList lines = named<Label>("slog").text().split('\n');
    EXPECT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.first(), "<u>21");
    EXPECT_EQ(lines.last(), "first");
    shell().devLogs.openDevS();
    lines = named<Label>("slog").text().split('\n');
    EXPECT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.last(), "<u>2");
}

TEST_F(Help, EachPageShowsItOnceAndOnRequestUntilItIsSwitchedOff)
{
    options.showsHelp = true;
    start();
    EXPECT_TRUE(sees(ln("HelpTxt1")));
    start();
    EXPECT_FALSE(sees(ln("HelpTxt1")));
    tap(shell().statusBar.helpBt);
    settle();
    // This choice in the help window stops help from opening by itself; the button still shows it,
    // but no longer offers the choice.
    tap(ln("OffHints"));

    start();
    open(PageId::SettingsPage);
    EXPECT_FALSE(shell().windows.isAnyShown());
    tap(shell().statusBar.helpBt);
    EXPECT_TRUE(sees(ln("HelpTxt5")));
    EXPECT_FALSE(sees(ln("OffHints")));
}

} // namespace
