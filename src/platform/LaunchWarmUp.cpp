#include "platform/LaunchWarmUp.h"

#include "platform/TextFormat.h"

#include <QFontDatabase>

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

FontWarmUp::FontWarmUp()
    // Qt's font database is safe on any thread; a font engine belongs to the thread that made it,
    // so the engines themselves are left to the main thread.
    : worker([] {
          loadAppFont();
          QFontDatabase::families();
      })
{
}
