/*
 * Keeps the key in the keychain or, failing that, in a file.
 */
#include "platform/SystemKeyStore.h"

#include "platform/Platform.h"

SystemKeyStore::SystemKeyStore(const Device& device, Logs& logs)
    : keychain(device.packageDir, "keychain", logs), file(device.storageDir + "/settings.key")
{
}

QByteArray SystemKeyStore::readKey()
{
    // The file exists only where the keychain has refused the key.
    const QByteArray key = file.readKey();
    return key.isEmpty() && keychain.get() ? keychain.get()->readKey() : key;
}

bool SystemKeyStore::writeKey(const QByteArray& key)
{
    // Once the file holds a key, later keys go there too, because `readKey` looks there first and
    // would otherwise return the old one.
    const bool usesFile = !file.readKey().isEmpty();
    return (!usesFile && keychain.get() && keychain.get()->writeKey(key)) || file.writeKey(key);
}
