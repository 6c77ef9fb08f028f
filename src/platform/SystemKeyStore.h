#pragma once

#include "platform/KeyStore.h"
#include "platform/Plugin.h"

struct Device;

/// The key in the system's keychain or, where there is none, in an owner-only file.
class SystemKeyStore final : public KeyStore {
public:
    SystemKeyStore(const Device& device, Logs& logs);

    QByteArray readKey() override;
    bool writeKey(const QByteArray& key) override;

private:
    Plugin<KeyStore> keychain;
    FileKeyStore file;
};
