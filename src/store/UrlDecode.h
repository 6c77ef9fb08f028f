#pragma once

#include <QString>

/// Decodes a value that a web page hands to the app: percent escapes as UTF-8, then "+" as a space
/// and "dddddd" as "=". Throws `std::invalid_argument` for a malformed escape.
QString urlDecode(const QString& text);
