/*
 * Checks that a plain string is shown as written, and that only Markup::html() reads tags, from a
 * small set. Source with anything else in it comes back whole as plain text, so a refusal shows as
 * plainText() being equal to the source.
 */
#include "platform/Markup.h"

namespace {

TEST(Markup, AStringShowsAsWritten)
{
    for (const QString text : {"<u>x</u>", "a &lt; b & c", "  K <3.5  and<br>more ", "one\n<p>two"})
        EXPECT_EQ(Markup(text).plainText(), text);
}

TEST(Markup, HtmlReadsOnlyTheSupportedTags)
{
    // A paragraph's end adds a line break only where another follows. Tags and attributes count in
    // either case.
    const std::pair<QString, QString> read[] = {
        {"Please wait<br>Reconnecting...", "Please wait\nReconnecting..."},
        {"<p align='center'>a</p><p align=\"justify\">b</p>", "a\nb"},
        {"<a href='event:null'>a</a> &lt; <U>b</U>", "a < b"},
        {"<A HREF=\"EVENT:go_1\">a</A><br />b", "a\nb"},
    };
    for (const auto& [source, shown] : read)
        EXPECT_EQ(Markup::html(source).plainText(), shown);

    // One unsupported piece turns the whole source into text, even beside a supported attribute.
    // Several of these would have a fuller HTML reader fetch a file.
    for (const QString source :
         {"K <3.5 and more", "<img src='/etc/passwd'>", "<a href='file:///etc/passwd'>x",
          "<p style='background-image: url(/etc/passwd)'>x", "<link rel=stylesheet href=/x>",
          "<p align='center' style='font-size: 900px'>", "<!-- x", "a<u", "<p align='left\">x",
          "<a href='event:x y'>x", "<a href='event:é'>x", "</br>"})
        EXPECT_EQ(Markup::html(source).plainText(), source);
}

TEST(Markup, AlignmentAndUnderlineReachTheParagraph)
{
    const auto paragraphs = Markup::html("<p align='center'>a <u>bc</u></p>").paragraphs();

    ASSERT_EQ(paragraphs.size(), 1);
    EXPECT_TRUE(paragraphs[0].alignment.value().testFlag(Qt::AlignHCenter));
    ASSERT_EQ(paragraphs[0].formats.size(), 1);
    // Counted in the shown text "a bc", without the tags.
    EXPECT_EQ(paragraphs[0].formats[0].start, 2);
    EXPECT_EQ(paragraphs[0].formats[0].length, 2);
}

TEST(Markup, PiecesNeverJoinIntoATag)
{
    // Each piece is read on its own, so a "<" that was text stays text.
    EXPECT_EQ((Markup::html("<") + "u>x").plainText(), "<u>x");
    EXPECT_EQ(Markup::html("<u>Hi</u> %1").replaced("%1", "<br>").plainText(), "Hi <br>");
}

} // namespace
