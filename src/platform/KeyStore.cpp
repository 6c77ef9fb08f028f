/*
 * Reads the key file whole and replaces it by way of a temporary file, so a failed write leaves
 * the old key in place.
 */
#include "platform/KeyStore.h"

#include <QDir>
#include <QSaveFile>

QByteArray FileKeyStore::readKey()
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FileKeyStore::writeKey(const QByteArray& key)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // The permissions are narrowed before the first byte of the key is written.
    return file.open(QIODevice::WriteOnly)
           && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
           && file.write(key) == key.size() && file.commit();
}
