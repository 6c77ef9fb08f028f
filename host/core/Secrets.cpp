/*
 * Draws tokens from libsodium's random generator and hashes them one way with SHA-256, both
 * returned as lowercase hexadecimal text.
 */
#include "host/core/Secrets.h"

#include <QCryptographicHash>

#include <sodium.h>

namespace host {

QString randomToken(int bytes)
{
    QByteArray token(bytes, '\0');
    randombytes_buf(token.data(), token.size());
    return token.toHex();
}

QString fingerprint(const QString& token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace host
