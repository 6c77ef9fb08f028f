/*
 * Runs through the app's page numbers in English and Russian, with a fresh signed-in phone for
 * each visit. One test reaches pages through the gallery's scenes, with data, and collects the
 * page numbers it saw; the other opens them by number without data and presses the back key. Both
 * paint the page and then require that the phone recorded no faults.
 */
#include "gallery/Scene.h"
#include "support/AppTest.h"

#include <set>

namespace {

constexpr int lastPage = 67;
constexpr int numberWithoutPage = 47;

class EveryPage : public testing::TestWithParam<const char*> {
protected:
    std::unique_ptr<Phone> signedInPhone()
    {
        auto phone = std::make_unique<Phone>();
        phone->options.language = GetParam();
        phone->startSignedIn();
        return phone;
    }
};

TEST_P(EveryPage, HasASceneThatBuildsAndPaintsWithinTheScreensWidth)
{
    std::set<PageId> seen;
    for (const Scene& scene : Scenes::all()) {
        SCOPED_TRACE(scene.name.toStdString());
        const auto phone = signedInPhone();
        scene.reach(*phone);
        phone->settle();
        phone->stage().grab();
        seen.insert(phone->page());
        EXPECT_THAT(phone->faults(), IsEmpty());
        if (phone->page() != PageId::TournPage) { // The zoomed bracket scrolls sideways.
            EXPECT_LT(phone->shell().scroller.contW, phone->shell().layout.contMaxW + 1);
        }
    }
    // This works in both directions: a page without a scene fails, and so does a scene for number
    // 47, so a new page or scene needs the constants above to match.
    for (int number = 1; number <= lastPage; ++number)
        EXPECT_EQ(seen.contains(PageId(number)), number != numberWithoutPage) << "page " << number;
}

TEST_P(EveryPage, OpensWithoutDataAndTheBackKeyAnswers)
{
    // The range ends one past the last page, at 68, so that a number beyond the known pages is
    // opened too.
    for (int number = 2; number <= lastPage + 1; ++number) {
        SCOPED_TRACE(number);
        const auto phone = signedInPhone();
        phone->open(PageId(number));
        phone->stage().grab();
        EXPECT_EQ(phone->page(), PageId(number));

        phone->pressBack();
        const Shell& shell = phone->shell();
        // The back key may answer in two ways, by heading for another page or by showing a window.
        EXPECT_TRUE(shell.pageSwitch.nextPage != PageId(number) || shell.windows.isAnyShown());
        // Gives timers and transitions that the key set off the time to run before the faults are
        // read.
        phone->advance(6s);
        EXPECT_THAT(phone->faults(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryPage, testing::Values("en", "ru"),
                         [](const auto& test) { return test.param; });

} // namespace
