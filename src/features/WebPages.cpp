#include "features/WebPages.h"

void WebPages::showWeb(const QString&, const Caption&)
{
    shell.notices.showNotice("CantOpenWeb");
}

void WebPages::closeWeb() {}
