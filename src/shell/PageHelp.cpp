/*
 * Decides whether a help text is due, records it as shown and opens it in a window. The record is
 * settings.helpArr, a list of flags for each page, saved as soon as a text is marked.
 */
#include "shell/PageHelp.h"

#include "shell/SettingsStore.h"
#include "shell/Windows.h"

#include <span>

PageHelp::PageHelp(const LangTable& ln, SettingsStore& settings, Windows& windows)
    : ln(ln), settings(settings), windows(windows)
{
}

void PageHelp::showHelpWin(PageId page, int index, When when)
{
    const int number = int(page);
    const Markup text = ln.helpText(number, index);
    // A forced request passes over both the user's switch and the record, but not over an empty
    // text.
    if (text.isEmpty() || (when != Forced && (!settings.showHelp || wasShown(number, index))))
        return;
    markShown(number, index);

    Column window = windows.createWin2();
    window.paragraph(text, {.align = Align::Justify});
    window.button("Close", [this] { windows.closeWin2(); });
    if (settings.showHelp)
        window.button("OffHints", [this] { offHelp(); }, {.font = Font::Normal});
    windows.initWin2();
}

void PageHelp::offHelp()
{
    settings.showHelp = false;
    settings.updateUserData();
    windows.closeWin2();
}

bool PageHelp::wasShown(int page, int index) const
{
    // value() gives an empty entry where there is none, which converts to 0, so an unrecorded text
    // counts as not shown.
    return settings.helpArr.value(page - 1).value(index).toDouble() != 0;
}

// Pages count from 1. Marking page 3, index 1, in an empty record gives 0,0 then 0,0 then 0,1.
void PageHelp::markShown(int page, int index)
{
    QList<QStringList>& pages = settings.helpArr;
    pages.resize(std::max<qsizetype>(pages.size(), page));
    for (QStringList& flags : std::span(pages.data(), page)) {
        flags.resize(std::max<qsizetype>(flags.size(), index + 1));
        std::ranges::replace(flags, QString(), QString("0"));
    }
    pages[page - 1][index] = "1";
    settings.updateUserData();
}
