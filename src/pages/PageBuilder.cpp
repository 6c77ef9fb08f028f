#include "pages/PageBuilder.h"

#include "platform/Guard.h"

PageBuilder::PageBuilder(Shell& shell) : shell(shell)
{
    shell.pageSwitch.buildRequested.connect([this](PageId id) { formPage(id); });
}

void PageBuilder::formPage(PageId id)
{
    clearPage();
    shell.pageSwitch.beginBuild(id);
    if (const auto builder = builders.find(id); builder != builders.end()) {
        // A page that fails half-way still shows, and the back key leads on from it.
        shell.platform.guard.run([&] {
            Page page(shell);
            builder->second(page);
        });
    }
    shell.pageSwitch.endBuild();
    shell.help.showHelpWin(id);
}

void PageBuilder::clearPage()
{
    shell.windows.removeWin();
    shell.windows.removeWin2();
    shell.sections.clear();
    cleanContent(shell.content);
}
