#include "platform/LaunchWarmUp.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

namespace {

void warmUp()
{
    // Reading the font configuration takes a third of a launch. The library keeps it for the
    // process, and Qt's font database asks for it again at the first text.
    FcInit();
    // The chat database opens before the first page. The library stays loaded for the process,
    // so that Qt's SQLite driver finds it mapped and bound.
    dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_GLOBAL);
}

} // namespace

LaunchWarmUp::LaunchWarmUp() : worker(warmUp) {}

void LaunchWarmUp::finish()
{
    if (worker.joinable())
        worker.join();
}
