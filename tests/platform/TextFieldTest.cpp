/*
 * Checks that the built-in font is the one text is really drawn with, and that fading a text field
 * scales the alpha of every pixel evenly. The second test compares snapshots taken before and
 * after setAlpha.
 */
#include "platform/TextField.h"

#include "platform/Snapshot.h"
#include "support/StageTest.h"

namespace {

TEST(AppFont, IsReadFromTheProgramAndServesText)
{
    EXPECT_EQ(loadAppFont(), "Roboto");
    const QFont font = TextFormat(loadAppFont(), 18).font;
    EXPECT_EQ(QFontInfo(font).family(), "Roboto");
}

class FadedText : public StageTest {
protected:
    FadedText()
    {
        text.setText(Markup::html("<u>Фаза</u> fade"));
        text.setColor(0x224466);
        text.setSize({160, 30});
    }

    QImage look() { return snapshot(parent, {0, 0, 160, 30}, 2); }

    Node& parent = root.add();
    TextField& text = parent.add<TextField>(font);
};

TEST_F(FadedText, LooksLikeTheOpaqueTextAtThatShareOfItsAlpha)
{
    const QImage opaque = look();
    for (const qreal alpha : {0.5, 0.1}) {
        text.setAlpha(alpha);
        const QImage faded = look();
        int inked = 0;
        int wrong = 0;
        for (int y = 0; y < opaque.height(); ++y)
            for (int x = 0; x < opaque.width(); ++x) {
                const int full = qAlpha(opaque.pixel(x, y));
                inked += full == 255 ? 1 : 0;
                // Allows two levels of rounding: a full 255 at an alpha of 0.5 should give 127.5,
                // so 126 to 129 pass.
                wrong += std::abs(qAlpha(faded.pixel(x, y)) - full * alpha) > 2 ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << "pixels off at an alpha of " << alpha;
        // Without this a blank picture would pass, since zero times any alpha is still zero.
        EXPECT_GT(inked, 50) << "the opaque text covers whole pixels";
    }
}

} // namespace
