#pragma once

#include "shell/PageId.h"

class LangTable;
class SettingsStore;
class Windows;

/// Shows each page's help text in window 2, by itself on the first visit and later on request.
class PageHelp {
public:
    enum When { FirstVisit, Forced };

    PageHelp(const LangTable& ln, SettingsStore& settings, Windows& windows);

    /// `index` 1 is the second text, which two pages have.
    void showHelpWin(PageId page, int index = 0, When when = FirstVisit);
    void offHelp();

private:
    bool wasShown(int page, int index) const;
    void markShown(int page, int index);

    const LangTable& ln;
    SettingsStore& settings;
    Windows& windows;
};
