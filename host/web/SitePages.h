#pragma once

#include "host/bank/Bank.h"
#include "host/core/Language.h"
#include "host/symptoms/Diseases.h"
#include "host/web/Routes.h"

namespace host {

/// The part of the site that only reads: the connectivity test, pictures and pages of text.
class SitePages {
public:
    SitePages(QString packageFolder, Language language, const Bank& bank, const Diseases& table)
        : packageFolder(std::move(packageFolder)), language(language), bank(bank), table(table)
    {
    }

    void addRoutes(Routes& routes) const;

private:
    WebResponse sitePicture(const WebRequest& request) const;
    WebResponse questionPicture(const WebRequest& request) const;
    WebResponse diseaseIndex(const WebRequest& request) const;
    WebResponse disease(const WebRequest& request) const;
    WebResponse taskHelp(const WebRequest& request) const;

    QString packageFolder;
    Language language;
    const Bank& bank;
    const Diseases& table;
};

} // namespace host
