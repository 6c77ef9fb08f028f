#pragma once

#include "shell/ModalWindow.h"

/// The two modal windows: the first for cards and confirmations, the second for help, plain texts
/// and reports. Each stays where it was made among the page's children, so the later one lies on
/// top, until it is removed.
class Windows {
public:
    enum Style { Tinted = 1, White };

    Windows(Ui& ui, Scroller& scroller);

    Column createWin() { return win.create(); }
    void initWin(Style style = Tinted, qreal footer = 0);
    void closeWin() { win.close(); }
    void removeWin() { win.remove(); }

    Column createWin2() { return win2.create(); }
    void initWin2() { win2.init(COLOR3); }
    void closeWin2() { win2.close(); }
    void removeWin2() { win2.remove(); }

    /// Window 1 with a question and one button, which leaves closing it to `action`.
    void confirm(const Caption& text, const Caption& button, Action action);
    /// Window 2 with a text.
    void showText(const Caption& text);
    bool isAnyShown() const { return win.isShown() || win2.isShown(); }
    /// Puts the windows back above whatever was added to the page since they opened, keeping the
    /// one that lies on top there.
    void raise();
    bool step();

    ModalWindow win;
    ModalWindow win2;
};
