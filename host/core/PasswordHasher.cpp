/*
 * Turns passwords into libsodium's Argon2id strings and checks passwords against them. Such a
 * string carries its own salt and costs, so matches() needs no hasher, and hashes made at other
 * costs still verify.
 */
#include "host/core/PasswordHasher.h"

#include <sodium.h>

#include <stdexcept>

namespace host {

PasswordHasher::PasswordHasher()
    : PasswordHasher(crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
{
}

PasswordHasher::PasswordHasher(quint64 passes, size_t memory) : passes(passes), memory(memory)
{
    // A repeated start returns 1, which is no error, so further hashers may be made.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium did not start");
}

PasswordHasher PasswordHasher::cheapest()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

QString PasswordHasher::hash(const QString& password) const
{
    const QByteArray bytes = password.toUtf8();
    // The size counts the closing zero, so the result converts to a QString as it is.
    char result[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str_alg(result, bytes.data(), bytes.size(), passes, memory,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("no memory to hash a password");
    return result;
}

bool PasswordHasher::matches(const QString& hash, const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    return !hash.isEmpty()
           && crypto_pwhash_str_verify(hash.toLatin1().data(), bytes.data(), bytes.size()) == 0;
}

} // namespace host
