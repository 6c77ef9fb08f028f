#pragma once

#include <QString>

namespace host {

/// The form in which two logins that a reader could take for each other are equal: the confusable
/// skeleton of Unicode Technical Standard 39, case folded and taken again until it holds, of the
/// login with its compatibility forms and the marks on Latin, Greek and Cyrillic letters set
/// aside, and with small capitals, typed or from the skeleton, and a few letters that the skeleton
/// keeps apart read as the plain ones, and "-", "." and "_" as one.
QString likenessOf(const QString& login);

/// Whether it holds a letter that Unicode lets a font draw as nothing (a default-ignorable code
/// point), such as the Hangul fillers, so that the login may show as a blank.
bool holdsInvisibleLetters(const QString& login);

/// Whether the letters come from more than one script, other than those that one language writes
/// together (Japanese kanji and kana, Korean hangul and hanja). Digits and marks belong to none.
bool mixesScripts(const QString& login);

} // namespace host
