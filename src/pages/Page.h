#pragma once

#include "shell/Shell.h"

/// The page being built: a column on the content, with a title and the data handed over for it.
class Page : public Column {
public:
    explicit Page(Shell& shell);

    void setTitle(const Caption& text) { shell.statusBar.setTitle(text); }
    /// A button that opens and closes the section of that number.
    Button& toggle(const Caption& text, int section, ButtonLook look = {});
    /// A collapsible section with what `fill` puts into it.
    Node& section(int number, bool open, const Filler& fill);

    Shell& shell;
    const QString data;
};
