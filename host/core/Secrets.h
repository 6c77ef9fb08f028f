#pragma once

#include <QString>

namespace host {

/// Unguessable bytes as hexadecimal digits, two a byte.
QString randomToken(int bytes = 16);

/// What is stored in place of a random token, so that the database does not give it away.
QString fingerprint(const QString& token);

} // namespace host
