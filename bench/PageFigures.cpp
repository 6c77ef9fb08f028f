/*
 * Times building and painting heavy pages, with the layout of the same texts as the floor.
 * measureBuild opens one page 21 times on the same phone, and layOutTexts then takes the texts
 * from that phone while the page is still shown.
 */
#include "Figure.h"
#include "HeavyPages.h"
#include "Samples.h"
#include "Screen.h"

#include "platform/TextBlock.h"

namespace {

constexpr int builds = 21;

double layOutTexts(Phone& phone)
{
    const QStringList texts = phone.texts();
    const TextBlock::Options options{.font = phone.shell().layout.normalFont.font};
    const auto layOut = [&] {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(TextBlock({{.text = text}}, options));
    };
    return Samples::of(builds, layOut).median();
}

/// The first build finds every cache cold, and each later one also has to clear the page away.
Figure measureBuild(const HeavyPage& page)
{
    Phone phone;
    phone.startSignedIn();
    Screen screen(phone);
    const Samples samples = Samples::of(builds, [&] {
        page.open(phone);
        phone.shell().pageSwitch.buildAtOnce(page.id);
        screen.frame();
    });
    // Checked after the timing, so a page with a fault gives an error in place of a figure.
    screen.expect(page.id);
    return {samples.median(), layOutTexts(phone), page.limit, samples.slowest()};
}

} // namespace

void addPageFigures()
{
    // The lambda copies page, since this list is gone by the time the benchmark runs.
    for (const HeavyPage& page :
         {HeavyPage::tests(), HeavyPage::rating(), HeavyPage::chat(), HeavyPage::bracket()})
        addFigure(std::string("build and paint ") + page.name, [=] { return measureBuild(page); });
}
