#pragma once

#include <QByteArray>
#include <QString>

class KeyStore;

/// Encrypts short texts for storage. The key store is asked only when a text needs the key.
class Secrets {
public:
    explicit Secrets(KeyStore& keyStore) : keyStore(keyStore) {}

    /// Empty for the empty text, and when no key can be kept.
    QString protect(const QString& text);
    /// Empty for what cannot be decrypted.
    QString reveal(const QString& stored);

private:
    bool loadKey();
    bool createKey();

    KeyStore& keyStore;
    QByteArray key;
};
