#pragma once

#include <QByteArray>
#include <QString>

/// Keeps the one key that protects the stored password.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    /// Empty when there is none.
    virtual QByteArray readKey() = 0;
    virtual bool writeKey(const QByteArray& key) = 0;
};

/// The key in a file that only its owner can read.
class FileKeyStore final : public KeyStore {
public:
    explicit FileKeyStore(QString path) : path(std::move(path)) {}

    QByteArray readKey() override;
    bool writeKey(const QByteArray& key) override;

private:
    QString path;
};
