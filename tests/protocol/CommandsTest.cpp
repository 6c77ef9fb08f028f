/*
 * Builds commands and checks the text sent, the text logged and what a receiver would read back.
 * The log variant must hide keys, passwords, tokens and social handles. The round trip goes
 * through encodeFrame and FrameReader, so it covers the blanking of field separators and of frame
 * markers together.
 */
#include "protocol/Commands.h"
#include "protocol/Frame.h"

#include <gmock/gmock.h>

using namespace command;
using testing::ElementsAre;

namespace {

const Credentials anna{"anna", "KEY"};

QString readable(QString text)
{
    return text.replace("*-*-*", "|");
}

// A frame that does not arrive reads as an empty text here, so the caller's comparison fails
// instead of the helper.
Fields asTheHostReadsIt(const CommandFrame& sent)
{
    FrameReader reader;
    reader.append(encodeFrame(sent.text()));
    return CommandFrame::parse(reader.getQr().value_or(QString())).fields();
}

/// Every text of up to `length` of the characters that markers are made of.
QStringList markerLikeTexts(int length)
{
    QStringList texts{QString()};
    // The list grows while it is walked, shortest texts first, and the walk stops at the first
    // text of full length. A length of 1 gives the empty text and four single characters; 6 gives
    // 5461 texts.
    for (qsizetype index = 0; texts[index].size() < length; ++index) {
        for (const QChar letter : QString("*-[]"))
            texts << texts[index] + letter;
    }
    return texts;
}

} // namespace

TEST(Commands, FieldsGoOutInTheHostsOrder)
{
    const QuestionDraft draft{"Q", "R", {"a", "b", "c"}};
    // Some arguments change shape on the way: 1700000000250 milliseconds go out as 1700000000.25
    // seconds, and a false first flag of setUqRank as -1, which also forces the second flag to 0.
    // A login without its last argument drops that field, whereas unplayacr keeps an empty one at
    // its end.
    const std::pair<CommandFrame, QString> cases[] = {
        {login("anna", "pw", 1), "login||anna|pw|1"},
        {login("anna", "pw"), "login||anna|pw"},
        {registerAccount("a@b.c", "anna", "pw", 3), "register||a@b.c|anna|pw|pw|3"},
        {socialLogin({"h1", "h11", "h12"}, "anna", "", 1), "sociallogin|0|h11|h12|h1|anna||1"},
        {update(anna, 1700000000250, ""), "update|anna|KEY|1700000000.25|"},
        {update(anna, 1700000000000, "12"), "update|anna|KEY|1700000000|12"},
        {settings(anna, {"A", "B", "Uni", "Town", false}), "settings|anna|KEY|A|B|Uni|Town|0|1"},
        {sendMess(anna, "bob", "#1", MessageOrigin::typed), "sendmess|anna|KEY|bob|#1|2"},
        {getOnline2(anna, {"bob", "eve"}), "getonline2|anna|KEY|bob#eve"},
        {getRank2(anna, 4, -1, 0, "", false), "getrank2|anna|KEY|4|-1|0||1"},
        {getRank2(anna, 5, 2, 3, "7", true), "getrank2|anna|KEY|5|2|3|7|0"},
        {unplayAcr(anna), "unplayacr|anna|KEY|"},
        {getTasks(anna), "gettasks|anna|KEY|"},
        {setUqRank(anna, "bob", "9", true, true), "setuqrank|anna|KEY|bob|9|1|1"},
        {setUqRank(anna, "bob", "9", false, true), "setuqrank|anna|KEY|bob|9|-1|0"},
        {addUqQst(anna, 2, draft), "adduqqst|anna|KEY|2|Q|R|a|b|c"},
        {getDsHint(2, "каш"), "getdshint|2|каш|"},
        {startSearch({"a", "b"}, 1), "startsearch|a#b|1"},
    };
    for (const auto& [frame, text] : cases)
        EXPECT_EQ(readable(frame.text()), text);
}

TEST(Commands, LogsMaskSecrets)
{
    // A command parsed from text hides even the login, though login() shows it; an empty field
    // stays empty.
    const std::pair<CommandFrame, QString> cases[] = {
        {login("anna", "pw", 1), "login||anna|***|1"},
        {registerAccount("a@b.c", "anna", "pw", 1), "register||a@b.c|anna|***|***|1"},
        {socialData("handle"), "socialdata|***"},
        {socialLogin({"a", "b", "c"}, "anna", "", 1), "sociallogin|0|***|***|***|anna||1"},
        {setOs2(anna, 1, "token"), "setos2|anna|***|1|***"},
        {CommandFrame::parse("login*-*-**-*-*anna*-*-*pw"), "login||***|***"},
    };
    for (const auto& [frame, text] : cases)
        EXPECT_EQ(readable(frame.logText()), text);
}

TEST(Commands, SeparatorsAndMarkersInAFieldAreBlanked)
{
    // Each five-character separator or marker turns into five underscores, while the shorter *-*
    // and the lone star at the end stay as they are.
    EXPECT_THAT(asTheHostReadsIt(reportQst(anna, "a*-*-*b[*-**c**-*]d *-* e*")).all(),
                ElementsAre("reportqst", "anna", "KEY", "a_____b_____c_____d *-* e*"));
}

TEST(Commands, NoFieldCanReachBeyondItself)
{
    // Half a separator at the end of one field could join up with the real separator after it and
    // shift the boundary. The same text therefore stands beside an empty field, a plain one and
    // itself.
    for (const QString& text : markerLikeTexts(6)) {
        const CommandFrame sent("word", {text, "", text, "x", text, text});
        const Fields received = asTheHostReadsIt(sent);
        ASSERT_EQ(received.all(), sent.fields().all()) << text.toStdString();
        // Blanking swaps characters one for one, so a field never changes its length.
        ASSERT_EQ(received.text(1).size(), text.size()) << text.toStdString();
    }
}
