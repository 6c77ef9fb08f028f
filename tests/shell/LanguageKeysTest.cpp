#include "platform/Picture.h"
#include "support/Files.h"

#include <QDirIterator>

namespace {

using testing::IsEmpty;

QSet<QString> capturesOf(const QString& pattern, const QString& text)
{
    QSet<QString> found;
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : expression.globalMatch(text))
        found << match.captured(1);
    return found;
}

QSet<QString> keysOf(const QString& language)
{
    return capturesOf(R"(^(\w+)\^;)", readFile(SOURCE_DIR "/langs/" + language + "/words.txt"));
}

/// The folders that can show a text, without their comments.
QString interfaceCode()
{
    QString code;
    for (const QString folder : {"shell", "features", "pages", "replies", "app"}) {
        QDirIterator files(SOURCE_DIR "/src/" + folder, {"*.h", "*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            code += readFile(files.next());
    }
    return code.remove(QRegularExpression(R"(//[/<]* .*)"));
}

/// Whatever is looked up outright, and every literal that is one capitalised word, unless it names
/// a picture, is wrapped to show as written, or is only the start of a name.
QSet<QString> keysInUse()
{
    const QString code = interfaceCode();
    QSet<QString> keys = capturesOf(R"re((?<!QString\()"([A-Z]\w*[a-z]\w*)"(?!\s*\+))re", code);
    keys.removeIf(isEmbeddedPicture);
    keys -= {"Cortamendix", "Quelmarin"};
    return keys
           + capturesOf(R"re(\b(?:ln|plain|labelled|showNotice|showProblem)\("(\w+)"[,)])re", code);
}

TEST(LanguageKeys, BothLanguagesHaveTheSame)
{
    EXPECT_THAT((keysOf("en") - keysOf("ru")).values(), IsEmpty());
    EXPECT_THAT((keysOf("ru") - keysOf("en")).values(), IsEmpty());
}

TEST(LanguageKeys, EveryKeyThatTheCodeUsesIsThere)
{
    const QSet<QString> used = keysInUse();

    ASSERT_TRUE(used.contains({"inetError", "OffHints", "GameNotFound"})) << "the scan is blind";
    for (const QString language : {"en", "ru"})
        EXPECT_THAT((used - keysOf(language)).values(), IsEmpty());
}

} // namespace
