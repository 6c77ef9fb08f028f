/*
 * Checks which word lists and deployment settings are accepted and which are refused. The
 * temporary folder is the user's configuration folder and also holds the words file, so the next
 * load or AppConfig reads what a test has just written. A refusal is a PackageError whose message
 * contains the file's path.
 */
#include "platform/Logs.h"
#include "platform/Platform.h"
#include "shell/AppConfig.h"
#include "shell/LangTable.h"
#include "shell/PackageError.h"
#include "support/Files.h"

#include <QTemporaryDir>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PackageFiles : public testing::Test {
protected:
    auto isRefusalOf(const QString& path)
    {
        return ThrowsMessage<PackageError>(HasSubstr(path.toStdString()));
    }

    QTemporaryDir folder;
    const QString words = folder.filePath("words.txt");
    const Device device{.packageDir = PACKAGE_DIR, .configDir = folder.path()};
    Logs logs;
    LangTable ln{logs};
};

TEST_F(PackageFiles, WordsReadTheSameWithEveryLineEnd)
{
    for (const QByteArray end : {"\n", "\r\n", "\r"}) {
        // The second Key replaces the first, its tabs are dropped and its text ends at the next ^;
        // so rest is left out.
        writeFile(words, "WordTitle^;WordTranslation*;" + end + "Key^;old*;" + end
                             + "Key^;\t\tTe\txt^;rest*;" + end + "Two^;one" + end + "два*;" + end);
        ln.load(words);
        EXPECT_EQ(ln.plain("Key"), "Text");
        EXPECT_EQ(ln.plain("Two"), "one\nдва");
    }
}

TEST_F(PackageFiles, AMissingKeyShowsItselfAndIsLoggedOnce)
{
    int lines = 0;
    logs.eventLogged.connect([&](const QString&) { ++lines; });

    EXPECT_EQ(ln.plain("Nowhere") + ln.plain("Nowhere"), "NowhereNowhere");
    EXPECT_EQ(lines, 1);
}

TEST_F(PackageFiles, MissingOrDamagedWordsAreRefusedByNameAndTheOldOnesStay)
{
    // A good list goes in first, so the last check can show that five failed loads left it in
    // place.
    ln.load(PACKAGE_DIR "/langs/en/words.txt");

    EXPECT_THAT([&] { ln.load(words); }, isRefusalOf(words));
    for (const QByteArray damaged :
         {"", "<html>*;", "WordTitle^;W*;\nCut^;sho", "WordTitle^;\xFF*;"}) {
        writeFile(words, damaged);
        EXPECT_THAT([&] { ln.load(words); }, isRefusalOf(words));
    }
    EXPECT_EQ(ln.plain("About"), "About us");
}

TEST_F(PackageFiles, TheUsersDeploymentSettingsOverrideKeyByKey)
{
    EXPECT_EQ(AppConfig(device).siteOf("ru"), "http://127.0.0.2:8058");

    // Port 80 is the default of http, so the address of en below carries no port, while keys not
    // written here keep their packaged values.
    writeFile(folder.filePath("app.ini"), "[hosts]\nen=game.example\nhttpPort=80\n");

    const AppConfig config(device);
    EXPECT_EQ(config.siteOf("en"), "http://game.example");
    EXPECT_EQ(config.hostOf("ru"), "127.0.0.2");
    EXPECT_EQ(config.gamePort(), 2058);
}

TEST_F(PackageFiles, MissingOrDamagedDeploymentSettingsAreRefusedByName)
{
    const QString path = folder.filePath("app.ini");

    // Here the temporary folder takes the place of the package and has no app.ini yet; in the loop
    // the same path is the user's file.
    EXPECT_THAT([&] { AppConfig({.packageDir = folder.path()}); }, isRefusalOf(path));
    for (const QByteArray damaged :
         {"[hosts\nno ini", "[hosts]\njust words\n", "[hosts]\ngamePort=70000",
          "[hosts]\nru=", "[hosts]\nen=a b"}) {
        writeFile(path, damaged);
        EXPECT_THAT([&] { AppConfig{device}; }, isRefusalOf(path)) << damaged.data();
    }
}

} // namespace
