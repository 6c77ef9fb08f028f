/*
 * Checks that an app left alone paints nothing and that switching pages does not keep adding to
 * the heap. For the heap, one series of switches warms the app up and a second, equal one is
 * measured with heapKiB before and after. For the paints, a Screen counts while a local game's
 * clock runs for a minute.
 */
#include "Figure.h"
#include "HeavyPages.h"
#include "Screen.h"

#include "kit/LocalGame.h"

#include <malloc.h>

namespace {

double heapKiB()
{
    const auto heap = mallinfo2();
    // Memory in use, from the heap and from separate mappings; freed blocks that malloc keeps are
    // left out.
    return double(heap.uordblks + heap.hblkhd) / 1024;
}

void switchPages(Phone& phone, Screen& screen, int switches)
{
    const HeavyPage round[] = {HeavyPage::tests(),
                               HeavyPage::rating(),
                               HeavyPage::chat(),
                               {.id = PageId::SettingsPage},
                               {.id = PageId::MainPage}};
    for (int count = 0; count < switches; ++count) {
        const HeavyPage& page = round[count % std::size(round)];
        page.open(phone);
        phone.settle();
        screen.frame();
        screen.expect(page.id);
        // What the pretend device records is not the app's memory.
        phone.eventLog = phone.trafficLog = {};
        phone.sounds = {};
        phone.host().wire = {};
        phone.host().forget();
    }
}

Figure measureGrowth()
{
    constexpr int switches = 1000;
    constexpr double lessThanAnObjectPerSwitch = 32;
    Phone phone;
    phone.startSignedIn();
    Screen screen(phone);
    switchPages(phone, screen, switches); // Fills the caches and the logs, which are bounded.
    const double before = heapKiB();
    // 1000 switches are 200 full rounds of five pages, so both readings are taken on the main page
    // and what it holds cancels out. The limit of 32 KiB comes to about 33 bytes a switch.
    switchPages(phone, screen, switches);
    return {.measured = heapKiB() - before, .limit = lessThanAnObjectPerSwitch, .unit = "KiB"};
}

Figure countPaintsAtRest()
{
    LocalGame game;
    Phone& phone = game.addPlayer("anna");
    game.advance(10s);
    Screen screen(phone);
    game.advance(10s);
    screen.expect(PageId::MainPage);
    screen.paints = 0;
    game.advance(60s);
    // limit stays 0, so a single paint misses it.
    return {.measured = double(screen.paints), .unit = ""};
}

} // namespace

void addIdleFigures()
{
    addFigure("paints in a minute at rest", countPaintsAtRest);
    addFigure("heap growth over 1,000 page switches", measureGrowth);
}
