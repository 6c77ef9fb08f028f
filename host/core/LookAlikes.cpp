#include "host/core/LookAlikes.h"

#include <QHash>

#include <optional>

namespace host {
namespace {

struct LookAlike {
    char16_t letter;
    char16_t latin;
};

// Taken before case folding, since a capital may look Latin where its small letter does not
// ("В" and "в"). A capital I stands beside l, as in most fonts of the app.
constexpr LookAlike lookAlikes[] = {
    // Cyrillic capitals.
    {u'А', u'A'},
    {u'В', u'B'},
    {u'Е', u'E'},
    {u'З', u'3'},
    {u'І', u'l'},
    {u'Ј', u'J'},
    {u'К', u'K'},
    {u'М', u'M'},
    {u'Н', u'H'},
    {u'О', u'O'},
    {u'Р', u'P'},
    {u'С', u'C'},
    {u'Ѕ', u'S'},
    {u'Т', u'T'},
    {u'У', u'Y'},
    {u'Х', u'X'},
    {u'Ԛ', u'Q'},
    {u'Ԝ', u'W'},
    {u'Ӏ', u'l'},
    // Cyrillic small letters.
    {u'а', u'a'},
    {u'с', u'c'},
    {u'ԁ', u'd'},
    {u'е', u'e'},
    {u'һ', u'h'},
    {u'і', u'i'},
    {u'ј', u'j'},
    {u'о', u'o'},
    {u'р', u'p'},
    {u'ԛ', u'q'},
    {u'ѕ', u's'},
    {u'ԝ', u'w'},
    {u'х', u'x'},
    {u'у', u'y'},
    {u'ӏ', u'l'},
    // Greek capitals.
    {u'Α', u'A'},
    {u'Β', u'B'},
    {u'Ε', u'E'},
    {u'Ζ', u'Z'},
    {u'Η', u'H'},
    {u'Ι', u'l'},
    {u'Κ', u'K'},
    {u'Μ', u'M'},
    {u'Ν', u'N'},
    {u'Ο', u'O'},
    {u'Ρ', u'P'},
    {u'Τ', u'T'},
    {u'Υ', u'Y'},
    {u'Χ', u'X'},
    // Greek small letters.
    {u'α', u'a'},
    {u'γ', u'y'},
    {u'ι', u'i'},
    {u'κ', u'k'},
    {u'ν', u'v'},
    {u'ο', u'o'},
    {u'ρ', u'p'},
    {u'υ', u'u'},
    {u'χ', u'x'},
    // Latin small capitals and other letters of phonetics that pass for plain ones.
    {u'ᴀ', u'A'},
    {u'ʙ', u'B'},
    {u'ᴄ', u'C'},
    {u'ᴅ', u'D'},
    {u'ᴇ', u'E'},
    {u'ꜰ', u'F'},
    {u'ɢ', u'G'},
    {u'ʜ', u'H'},
    {u'ɪ', u'i'},
    {u'ᴊ', u'J'},
    {u'ᴋ', u'K'},
    {u'ʟ', u'L'},
    {u'ᴍ', u'M'},
    {u'ɴ', u'N'},
    {u'ᴏ', u'O'},
    {u'ᴘ', u'P'},
    {u'ʀ', u'R'},
    {u'ꜱ', u'S'},
    {u'ᴛ', u'T'},
    {u'ᴜ', u'U'},
    {u'ᴠ', u'V'},
    {u'ᴡ', u'W'},
    {u'ʏ', u'Y'},
    {u'ᴢ', u'Z'},
    {u'ɑ', u'a'},
    {u'ɡ', u'g'},
    {u'ı', u'i'},
    {u'ɩ', u'i'},
    {u'ȷ', u'j'},
    {u'Ɩ', u'l'},
    {u'ǀ', u'l'},
    {u'ƅ', u'b'},
    {u'ɓ', u'b'},
    {u'ꞵ', u'b'},
    {u'ɗ', u'd'},
    {u'ɦ', u'h'},
    {u'ɱ', u'm'},
    {u'ɲ', u'n'},
    {u'ɵ', u'o'},
    {u'ʋ', u'u'},
    // Latin letters, digits and marks.
    {u'I', u'l'},
    {u'0', u'o'},
    {u'1', u'l'},
    {u'-', u'_'},
    {u'.', u'_'},
};

const QHash<QChar, QChar>& lookAlikeTable()
{
    static const QHash<QChar, QChar> table = [] {
        QHash<QChar, QChar> made;
        for (const auto [letter, latin] : lookAlikes)
            made.insert(QChar(letter), QChar(latin));
        return made;
    }();
    return table;
}

/// Japanese writes one word in three scripts.
QChar::Script scriptGroup(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return QChar::Script_Han;
    default:
        return script;
    }
}

/// Marks fall away from these, whose letters a reader could take for Latin ones, and from digits
/// and signs; elsewhere, as on a kana or an Indic letter, a mark may tell two words apart.
bool passesForLatin(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        return true;
    default:
        return false;
    }
}

} // namespace

QString likenessOf(const QString& login)
{
    QString alike;
    QChar::Script base = QChar::Script_Unknown;
    for (const QChar each : login.normalized(QString::NormalizationForm_KD)) {
        if (each.category() != QChar::Mark_NonSpacing)
            base = each.script();
        else if (passesForLatin(base))
            continue;
        alike += lookAlikeTable().value(each, each);
    }
    return alike.toCaseFolded().normalized(QString::NormalizationForm_KC);
}

bool mixesScripts(const QString& login)
{
    std::optional<QChar::Script> seen;
    for (const char32_t each : login.normalized(QString::NormalizationForm_KC).toUcs4()) {
        const QChar::Script script = scriptGroup(QChar::script(each));
        if (!QChar::isLetter(each) || script <= QChar::Script_Common)
            continue;
        if (seen && *seen != script)
            return true;
        seen = script;
    }
    return false;
}

} // namespace host
