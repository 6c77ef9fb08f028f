#include "platform/Secrets.h"

#include "platform/KeyStore.h"

#include <sodium.h>

namespace {

constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macSize = crypto_secretbox_MACBYTES;

unsigned char* bytesOf(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray data(count, 0);
    randombytes_buf(data.data(), count);
    return data;
}

} // namespace

QString Secrets::protect(const QString& text)
{
    if (text.isEmpty() || sodium_init() < 0 || !(loadKey() || createKey()))
        return {};
    QByteArray clear = text.toUtf8();
    QByteArray nonce = randomBytes(nonceSize);
    QByteArray box(clear.size() + macSize, 0);
    crypto_secretbox_easy(bytesOf(box), bytesOf(clear), clear.size(), bytesOf(nonce), bytesOf(key));
    return (nonce + box).toHex();
}

QString Secrets::reveal(const QString& stored)
{
    QByteArray nonce = QByteArray::fromHex(stored.toLatin1());
    QByteArray box = nonce.mid(nonceSize);
    if (box.size() <= macSize || sodium_init() < 0 || !loadKey())
        return {};
    QByteArray clear(box.size() - macSize, 0);
    const int result = crypto_secretbox_open_easy(bytesOf(clear), bytesOf(box), box.size(),
                                                  bytesOf(nonce), bytesOf(key));
    return result == 0 ? QString::fromUtf8(clear) : QString();
}

bool Secrets::loadKey()
{
    if (key.size() != crypto_secretbox_KEYBYTES)
        key = keyStore.readKey();
    return key.size() == crypto_secretbox_KEYBYTES;
}

bool Secrets::createKey()
{
    const QByteArray fresh = randomBytes(crypto_secretbox_KEYBYTES);
    if (!keyStore.writeKey(fresh))
        return false;
    key = fresh;
    return true;
}
