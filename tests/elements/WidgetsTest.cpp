/*
 * Measures the basic widgets: their sizes at several font sizes, their fading on the test clock,
 * and what they report when tapped. Time matters for the buttons only, where a tap dims them and
 * the pointer brings up a glow that changes frame by frame. The other tests set a state directly
 * and read back sizes, texts or drawn bounds.
 */
#include "elements/Button.h"
#include "elements/CheckBox.h"
#include "elements/Input.h"
#include "elements/Label.h"
#include "elements/RoundLine.h"
#include "elements/SpriteContainer.h"
#include "elements/SpriteD.h"
#include "support/StageTest.h"

namespace {

using Widgets = StageTest;

TEST_F(Widgets, ButtonsAndInputsComeOutAsWideAsAskedAtEveryFontSize)
{
    // The eighty letters are far wider than 300, so the caption has to be cut or shrunk to fit;
    // the padding grows with the font size.
    for (const auto& [size, padding] : {std::pair(14, 6), {18, 7}, {24, 9}, {30, 11}}) {
        const TextFormat format(loadAppFont(), size);
        const Button button(clock, format, QString(80, 'w'), Box::pixels(300));
        const Input input(format, {}, Box::pixels(300));
        EXPECT_EQ(button.PADDING, padding);
        EXPECT_EQ(button.drawing().bounds().width(), 300);
        EXPECT_LE(button.tf.x() + button.tf.textWidth(), 300);
        EXPECT_NEAR(input.width(), 300, 1);
    }
}

TEST_F(Widgets, ALabelFollowsItsTextAsItsBoxAllows)
{
    Label fitting(font, "one");
    Label wrapped(font, "one", Box::wrapped(100));
    // Takes the width from one label and the height from the other, as these are the sides that
    // each is free to change.
    const QSizeF before(fitting.width(), wrapped.height());

    fitting.setText("one two three four five");
    wrapped.setText("one two three four five");

    EXPECT_GT(fitting.width(), 3 * before.width());
    EXPECT_GT(wrapped.height(), 1.5 * before.height());
    EXPECT_EQ(wrapped.width(), 100);
    // A style value of 3 leaves the label without text.
    EXPECT_EQ(Label(font, "text", Box::fit(), LabelStyle(3)).text(), "");
}

TEST_F(Widgets, APressedButtonDimsAndReturnsToItsFullOpacityOfThatMoment)
{
    auto& button = root.add<Button>(clock, font, "Go");
    // Runs while the button is still dimmed. Changing maxAlpha here shows that the return reads
    // the value when it ends, not when the tap began.
    button.onClick([&] {
        EXPECT_EQ(button.alpha(), 0.5);
        button.maxAlpha = 0.7;
    });

    tap(button);
    // The dimming lasts 120 ms: at 119 it still holds, and one more millisecond ends it.
    clock.advance(119ms);
    EXPECT_EQ(button.alpha(), 0.5);
    clock.advance(1ms);
    EXPECT_EQ(button.alpha(), 0.7);
}

TEST_F(Widgets, TheGlowComesAndGoesWithThePointerAndTakesNoRoom)
{
    auto& button = root.add<Button>(clock, font, "Go");
    // Counted before the glow exists, to prove afterwards that the glow's node was removed and not
    // just hidden.
    const auto parts = button.nodes().size();
    const qreal width = root.width();

    finger.moveTo(middleOf(button));
    clock.advance(300ms);
    EXPECT_EQ(button.nodes().front()->alpha(), 0.75);
    EXPECT_EQ(root.width(), width);
    finger.moveTo({300, 300});
    clock.advance(300ms);
    EXPECT_EQ(button.nodes().size(), parts);
}

TEST_F(Widgets, EachGlowRampBeginsAtItsFirstStepWhereverTheOtherHadGot)
{
    auto& button = root.add<Button>(clock, font, "Go");
    const auto glow = [&] { return button.nodes().front()->alpha(); };

    finger.moveTo(middleOf(button));
    // Each frame adds 0.05, so six reach 0.3. The way down then starts from the full 0.75 and
    // shows 0.7 after one frame, not 0.25; the way up starts again from nothing at 0.05.
    clock.advance(100ms); // Six frames.
    EXPECT_EQ(glow(), 0.3);
    finger.moveTo({300, 300});
    clock.advance(17ms); // One frame each.
    EXPECT_EQ(glow(), 0.7);
    finger.moveTo(middleOf(button));
    clock.advance(17ms);
    EXPECT_EQ(glow(), 0.05);
}

TEST_F(Widgets, ACheckBoxReportsEachToggle)
{
    auto& box = root.add<CheckBox>(font, "Sound", Box::pixels(300));
    std::vector<bool> states;
    // Checked before the callback is set, so the first tap reports false.
    box.setCheck();
    box.onChangeF = [&](bool checked) { states.push_back(checked); };

    tap(box);
    tap(box);

    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(Widgets, ACardKeepsTheSizeThatItFirstTookFromItsChildren)
{
    SpriteD card(0, 7);
    // The fill ends at 107.5 by 27. With the margin of 7 that makes 114.5 by 34, and the width
    // comes out as the whole number 114.
    card.add().fillRect({7, 7, 100.5, 20}, 0);
    card.init();
    // Far larger than the card, so a second init that measured again would change the bounds.
    card.add().fillRect({0, 0, 300, 300}, 0);
    card.init();

    EXPECT_EQ(card.drawing().bounds(), QRectF(0, 0, 114, 34));
}

TEST_F(Widgets, ABarIsFilledByAnyFractionAndKeepsItsTextsApart)
{
    RoundLine bar(0, font, font, 200);
    // A fraction above one draws past the bar's own 200, so 1.2 gives 240. A negative one or NaN
    // leaves the plain 200.
    for (const auto& [fraction, drawn] :
         {std::pair(0.0, 200), {1.2, 240}, {-1, 200}, {std::nan(""), 200}}) {
        bar.setPer(fraction);
        EXPECT_EQ(bar.drawing().bounds(), QRectF(0, 0, drawn, bar.height()));
    }

    bar.setText(QString(80, 'w'));
    bar.setSmallText("100:00");
    // The long text has to end before the small one begins, and the small one keeps two margins of
    // 7 from the right edge, ending at 186.
    EXPECT_LE(bar.nodes().front()->right(), bar.nodes().back()->x());
    EXPECT_EQ(bar.nodes().back()->right(), 200 - 2 * 7);
}

TEST_F(Widgets, AContainerNeverReportsLessThanBeforeAndAStaticOneNeverMore)
{
    for (const bool isStatic : {true, false}) {
        SpriteContainer container(isStatic);
        container.add().fillRect({0, 0, 10, 10}, 0);
        EXPECT_EQ(container.width(), 10);
        container.add().fillRect({0, 0, 50, 10}, 0);
        // The reading itself matters: it lets the growing container note the width of 50 before
        // the wide child goes. The static one stays at the 10 of its first reading.
        container.width();
        container.nodes().back()->removeElem();
        EXPECT_EQ(container.width(), isStatic ? 10 : 50);
        clock.advance(20ms);
    }
}

} // namespace
