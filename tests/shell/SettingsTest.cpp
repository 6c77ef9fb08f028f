/*
 * Starts the app several times over one configuration folder to see what the settings file keeps
 * and how the app copes when that file, its lock or the password key is unusable. Setting the
 * credentials also saves the settings, and a further launch reads them back as a restart would.
 */
#include "support/AppTest.h"
#include "support/Files.h"

#include <QElapsedTimer>
#include <QSettings>

namespace {

class Settings : public AppTest {
protected:
    Settings() { options.showsHelp = true; }

    SettingsStore& settings() { return shell().settings; }
    QString path() const { return configDir() + "/Cortamendix.ini"; }
};

TEST_F(Settings, TheFirstRunTakesTheDevicesLanguageAndWritesEveryKey)
{
    for (const auto& [device, chosen] :
         {std::pair("ru", "ru"), {"uk", "ru"}, {"ua", "ru"}, {"de", "en"}}) {
        // Without this, the language saved in the pass before would still be there and the
        // device's language would not decide.
        QFile::remove(path());
        options.language = device;
        launch();

        EXPECT_EQ(shell().language.appLang(), chosen) << device;
        const QSettings file(path(), QSettings::IniFormat);
        EXPECT_EQ(file.value("appLang").toString(), chosen);
        EXPECT_EQ(file.value("sound").toString(), "0");
        EXPECT_EQ(file.value("showHelp").toString(), "1");
        // The count covers the whole file, so a setting that is added or dropped has to be
        // reflected here.
        EXPECT_EQ(file.allKeys().size(), 16);
    }
}

TEST_F(Settings, AnyTextComesBackAndThePasswordIsNotStoredInTheClear)
{
    // QSettings gives a leading @ and the word Invalid a meaning of their own in its files, and
    // quotes, semicolons, equals signs and trailing spaces also need escaping.
    const QString login = "@Invalid() \"я\", b;= ";
    const QList<QStringList> flags{{"1"}, {"0"}, {"1", "1"}};
    launch();
    // Set before the credentials, because it is their save that writes these flags too.
    settings().helpArr = flags;
    features().session.setCredentials(login, "hunter2");

    launch();

    EXPECT_EQ(settings().login, login);
    EXPECT_EQ(settings().pass, "hunter2");
    EXPECT_EQ(settings().helpArr, flags);
    EXPECT_FALSE(readFile(path()).contains("hunter2"));
}

TEST_F(Settings, APasswordThatCannotBeDecryptedStartsTheAppSignedOut)
{
    startSignedIn();
    // Another key of 32 bytes takes the place of the one that the password was encrypted with.
    writeFile(storageDir() + "/settings.key", QByteArray(32, 'x'));

    start();

    EXPECT_EQ(settings().pass, "");
    EXPECT_THAT(host().words(), IsEmpty());
    EXPECT_TRUE(sees("Sign in"));
}

TEST_F(Settings, ASaveNeverWritesIntoTheOldFileSoAKillLeavesOneWhole)
{
    launch();
    const QByteArray before = readFile(path());
    // The handle stays on the old file: if the save wrote into it, the read below would return the
    // new content.
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));

    features().session.setCredentials("anna", "secret");

    EXPECT_EQ(old.readAll(), before);
    EXPECT_TRUE(readFile(path()).contains("login=anna"));
}

TEST_F(Settings, TheEmptyLockOfAnAppKilledAsItSavedHoldsUpNoSave)
{
    launch();
    // An empty lock names no process, so nothing in it tells that its holder is gone.
    writeFile(path() + ".lock", {});
    launch();

    QElapsedTimer saving;
    saving.start();
    features().session.setCredentials("anna", "secret");

    EXPECT_LT(saving.elapsed(), 5000);
    EXPECT_TRUE(readFile(path()).contains("login=anna"));
}

TEST_F(Settings, ADamagedFileStillStartsTheAppAndTakesNewValues)
{
    // The first text is no settings file at all; the second has the right form but values that
    // cannot be used.
    for (const QByteArray& damaged : {QByteArray("\xFF\x01[[ no ini"),
                                      QByteArray("[General]\nappLang=xx\nsound=yes\npass=zz\n")}) {
        writeFile(path(), damaged);
        start();
        EXPECT_TRUE(sees("Sign in"));
        EXPECT_FALSE(settings().sound);
        features().session.setCredentials("anna", "secret");
        launch();
        EXPECT_EQ(settings().pass, "secret");
    }
}

} // namespace
