#include "host/core/LookAlikes.h"

#include <QHash>

#include <unicode/uchar.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace host {
namespace {

struct LookAlike {
    char16_t letter;
    char16_t plain;
};

// What the confusable skeleton leaves apart and a reader of the app does not. Each is read as its
// plain letter before the skeleton is taken.
constexpr LookAlike lookAlikes[] = {
    // Small capitals pass for the capitals that they shrink, and so, case set aside, for the
    // letters. The skeleton takes only those that match a small letter (ᴄ, ᴏ, ꜱ, ᴜ, ᴠ, ᴡ, ᴢ).
    {u'ᴀ', u'A'},
    {u'ʙ', u'B'},
    {u'ᴅ', u'D'},
    {u'ᴇ', u'E'},
    {u'ꜰ', u'F'},
    {u'ɢ', u'G'},
    {u'ʜ', u'H'},
    {u'ᴊ', u'J'},
    {u'ᴋ', u'K'},
    {u'ʟ', u'L'},
    {u'ᴍ', u'M'},
    {u'ɴ', u'N'},
    {u'ᴘ', u'P'},
    {u'ʀ', u'R'},
    {u'ᴛ', u'T'},
    // The skeleton takes a Cyrillic к for a kra, which is as much a k as the small capital is.
    {u'ĸ', u'k'},
    // In the app's font the small palochka stands as tall as an l (the skeleton takes it for a
    // dotless i), the dotless j is a j as the dotless i is an i, and the tone six and the n with
    // a left hook pass for a b and an n as the skeleton's hooked letters do.
    {u'ӏ', u'l'},
    {u'ȷ', u'j'},
    {u'ƅ', u'b'},
    {u'ɲ', u'n'},
    // The marks that join the parts of a name are one.
    {u'-', u'_'},
    {u'.', u'_'},
};

const QHash<QChar, QChar>& lookAlikeTable()
{
    static const QHash<QChar, QChar> table = [] {
        QHash<QChar, QChar> made;
        for (const auto [letter, plain] : lookAlikes)
            made.insert(QChar(letter), QChar(plain));
        return made;
    }();
    return table;
}

QString readAsPlain(const QString& text)
{
    QString read = text;
    for (QChar& each : read)
        each = lookAlikeTable().value(each, each);
    return read;
}

struct CheckerClose {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

void requireSuccess(UErrorCode status)
{
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("The spoof checker failed: ") + u_errorName(status));
}

/// Set up once and only read after that, which the checker allows from any thread. Its script
/// test lets the letters of one script through, with the scripts that one language writes
/// together, such as Japanese kanji and kana.
const USpoofChecker* spoofChecker()
{
    static const std::unique_ptr<USpoofChecker, CheckerClose> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CheckerClose> made(uspoof_open(&status));
        uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL, &status);
        uspoof_setRestrictionLevel(made.get(), USPOOF_SINGLE_SCRIPT_RESTRICTIVE);
        requireSuccess(status);
        return made;
    }();
    return checker.get();
}

const UChar* unitsOf(const QString& text)
{
    return reinterpret_cast<const UChar*>(text.constData());
}

/// The confusable skeleton of Unicode Technical Standard 39, in canonical decomposition.
QString skeletonOf(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto size = static_cast<int32_t>(text.size());
    const int32_t length =
        uspoof_getSkeleton(spoofChecker(), 0, unitsOf(text), size, nullptr, 0, &status);
    QString skeleton(length, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    uspoof_getSkeleton(spoofChecker(), 0, unitsOf(text), size,
                       reinterpret_cast<UChar*>(skeleton.data()), length, &status);
    requireSuccess(status);
    return skeleton;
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

/// Takes decomposed text.
QString withoutLatinMarks(const QString& text)
{
    QString kept;
    QChar::Script base = QChar::Script_Unknown;
    for (const QChar each : text) {
        if (each.category() != QChar::Mark_NonSpacing)
            base = each.script();
        else if (passesForLatin(base))
            continue;
        kept += each;
    }
    return kept;
}

/// The skeleton maps some letters to a plain one with a mark, such as a hooked b to a b and a
/// hook, and others to a small capital, such as the small Cherokee letters.
QString plainSkeletonOf(const QString& text)
{
    return readAsPlain(withoutLatinMarks(skeletonOf(text)));
}

} // namespace

// The skeleton is taken again after case folding, since a small letter may look like more than
// its capital does ("m" like "rn", where "M" and a Lisu "ꓟ" are an "M"), and folding again after
// it, since a letter may fold to one that the skeleton takes for a capital (a small Cherokee "ꮥ"
// to "Ꮥ", an "S"), until nothing changes.
QString likenessOf(const QString& login)
{
    constexpr int enoughPasses = 4;
    QString likeness = readAsPlain(login.normalized(QString::NormalizationForm_KD));
    for (int pass = 0; pass < enoughPasses; ++pass) {
        QString next = plainSkeletonOf(likeness).toCaseFolded();
        if (next == likeness)
            break;
        likeness = std::move(next);
    }
    return likeness;
}

bool holdsInvisibleLetters(const QString& login)
{
    const QList<uint> points = login.toUcs4();
    return std::ranges::any_of(points, [](uint point) {
        return u_hasBinaryProperty(static_cast<UChar32>(point), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    });
}

bool mixesScripts(const QString& login)
{
    const QString letters = login.normalized(QString::NormalizationForm_KC);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed = uspoof_check2(spoofChecker(), unitsOf(letters),
                                         static_cast<int32_t>(letters.size()), nullptr, &status);
    requireSuccess(status);
    return (failed & USPOOF_RESTRICTION_LEVEL) != 0;
}

} // namespace host
