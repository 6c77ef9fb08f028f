#pragma once

#include <QString>

namespace host {

/// Argon2id. Slow on purpose, and safe to call from any thread.
class PasswordHasher {
public:
    /// With libsodium's costs for interactive use.
    PasswordHasher();

    /// With the lowest costs there are; for tests.
    static PasswordHasher cheapest();

    QString hash(const QString& password) const;

    /// No password matches an empty hash.
    static bool matches(const QString& hash, const QString& password);

private:
    PasswordHasher(quint64 passes, size_t memory);

    quint64 passes;
    size_t memory;
};

} // namespace host
