#include "platform/LaunchWarmUp.h"

#include <fontconfig/fontconfig.h>

LaunchWarmUp::LaunchWarmUp()
    // Reading the font configuration takes a third of a launch. The library keeps it for the
    // process, and Qt's font database asks for it again at the first text.
    : worker([] { FcInit(); })
{
}

void LaunchWarmUp::finish()
{
    if (worker.joinable())
        worker.join();
}
