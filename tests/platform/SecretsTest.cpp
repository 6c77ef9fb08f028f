/*
 * Protects a text under one key file, then tries to reveal it with another key and from damaged
 * copies, each of which must give an empty text.
 */
#include "platform/Secrets.h"

#include "platform/KeyStore.h"

#include <QFile>
#include <QTemporaryDir>

TEST(Secrets, OnlyTheSameKeyRevealsAnUntouchedText)
{
    const QTemporaryDir folder;
    FileKeyStore own(folder.filePath("own.key"));
    FileKeyStore other(folder.filePath("other.key"));
    const QString stored = Secrets(own).protect("пароль");
    Secrets(other).protect("makes its key");
    QString touched = stored;
    // Swaps the last character for a different one whatever it was: 0 becomes 1, anything else
    // becomes 0.
    touched.back() = touched.back() == '0' ? '1' : '0';

    EXPECT_EQ(Secrets(own).reveal(stored), "пароль");
    EXPECT_NE(Secrets(own).protect("пароль"), stored);
    EXPECT_EQ(Secrets(other).reveal(stored), "");
    for (const QString& damaged : {touched, stored.left(20), QString("plain")})
        EXPECT_EQ(Secrets(own).reveal(damaged), "");
    EXPECT_FALSE(QFile::permissions(folder.filePath("own.key"))
                 & (QFile::ReadGroup | QFile::ReadOther));
}
