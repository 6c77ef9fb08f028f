#pragma once

#include <QString>

namespace host {

/// The form in which two logins that a reader could take for each other are equal: compatibility
/// forms, letter case and the marks on Latin, Greek and Cyrillic letters fall away, and the
/// Cyrillic, Greek and rarer Latin letters that look like plain Latin ones, the digits that look
/// like letters, and the joining marks "-", "." and "_" become one.
QString likenessOf(const QString& login);

/// Whether the letters come from more than one script. Digits and marks belong to none.
bool mixesScripts(const QString& login);

} // namespace host
