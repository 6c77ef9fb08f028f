/*
 * Picks the English or the Russian text of a phrase by a code fixed at construction.
 */
#pragma once

#include <QString>

namespace host {

/// One text in both languages.
struct Phrase {
    const char* en;
    const char* ru;
};

class Language {
public:
    // Any code but "ru" means English, and code() then says "en".
    explicit Language(const QString& code) : russian(code == u"ru") {}

    QString code() const { return russian ? "ru" : "en"; }
    QString say(const Phrase& phrase) const { return russian ? phrase.ru : phrase.en; }

private:
    bool russian;
};

} // namespace host
