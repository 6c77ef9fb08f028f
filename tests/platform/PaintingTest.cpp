#include "support/StageTest.h"

#include <QScreen>

namespace {

constexpr Rgb paper = 0xFFFFFF;
constexpr Rgb ink = 0x102030;

/// Looks at the window as it was painted, area by area, where a picture drawn afresh would show
/// the scene as it should be.
class Painting : public StageTest {
protected:
    Painting()
    {
        root.fillRect({{}, stage.size()}, paper);
        stage.show();
    }

    Rgb shownAt(QPoint point)
    {
        for (int turn = 0; turn < 3; ++turn) // Scene, view and window each take one.
            QCoreApplication::processEvents();
        return stage.screen()->grabWindow(stage.winId()).toImage().pixel(point) & 0xFFFFFF;
    }
};

TEST_F(Painting, AClearedDrawingLeavesNothingOnScreen)
{
    // A box of suggestions: a rounded plate with buttons on it, emptied all at once.
    for (const bool withButton : {false, true}) {
        Node& box = root.add();
        box.setPos(40, 40);
        box.fillRoundRect({0, 0, 200, 100}, 8, ink);
        if (withButton)
            box.add().fillRect({10, 10, 180, 80}, 0x808080);
        const QPoint edge(43, 90);
        ASSERT_EQ(shownAt(edge), ink);

        box.clearDrawing();
        if (withButton)
            box.nodes().front()->removeElem();

        EXPECT_EQ(shownAt(edge), paper) << withButton;
        box.removeElem();
    }
}

} // namespace
