/*
 * Encodes texts into frames and feeds byte streams to FrameReader in pieces of many sizes. The
 * reader keeps partial data between calls to append, so the frames found must not depend on where
 * a piece ends. Finished frames wait inside it until getQr takes them, and lost data is reported
 * through onDropped.
 */
#include "protocol/Frame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Takes frames until none is ready; an empty frame is still a value and does not end the loop.
QStringList drain(FrameReader& reader)
{
    QStringList frames;
    while (const auto frame = reader.getQr())
        frames << *frame;
    return frames;
}

} // namespace

TEST(Frame, MarkersInTheTextAreBlanked)
{
    EXPECT_EQ(encodeFrame("я[*-**b**-*]"), QByteArray("[*-**я_____b_____**-*]"));
}

TEST(Frame, ATextEndingInHalfAMarkerStillArrives)
{
    FrameReader reader;
    // The text a[*- followed by the closing **-*] would spell a start marker across the join, so
    // the last character is blanked.
    reader.append(encodeFrame("a[*-") + encodeFrame("b[*-*"));
    EXPECT_THAT(drain(reader), ElementsAre("a[*_", "b[*-_"));
}

TEST(FrameReader, FindsTheSameFramesWhereverTheReadsEnd)
{
    // Holds a stray end marker, an empty frame and an unfinished one. In [*-**-*] the two stars
    // belong to the start marker and must not serve again as the beginning of an end marker, so
    // that frame holds -*].
    const QByteArray stream = "noise**-*][*-**ok#10#Аня#😀**-*]\n[*-****-*][*-**-*]**-*][*-**open";
    for (qsizetype size = 1; size <= stream.size(); ++size) {
        FrameReader reader;
        for (qsizetype at = 0; at < stream.size(); at += size)
            reader.append(stream.mid(at, size));
        EXPECT_THAT(drain(reader), ElementsAre("ok#10#Аня#😀", "", "-*]")) << size;
    }
}

TEST(FrameReader, DecodesALongTextAsOneWholeWhereverTheReadsEnd)
{
    // A byte order mark, cut and stray sequences, each after ASCII, where a decoder may restart.
    const QByteArray text = "\xEF\xBB\xBFok#a\xEF\xBB\xBF b\xE2\x82 c\xFF\x80 d\xF0\x9F\x98\x80 "
                            "\xD0\x90\xD0\xBD\xD1\x8F e";
    const QByteArray stream = "[*-**" + text.repeated(40) + "**-*]";
    for (const qsizetype size : {1, 2, 3, 5, 7, 64, 1460}) {
        FrameReader reader;
        for (qsizetype at = 0; at < stream.size(); at += size)
            reader.append(stream.mid(at, size));
        // The expected text is decoded in a single pass, so a mark or a broken sequence cut
        // between two reads must come out just the same.
        EXPECT_THAT(drain(reader), ElementsAre(QString::fromUtf8(text.repeated(40)))) << size;
    }
}

TEST(FrameReader, AFrameThatNeverEndsDoesNotBlockTheNext)
{
    FrameReader reader;
    QList<qsizetype> dropped;
    reader.onDropped = [&](qsizetype bytes) { dropped << bytes; };
    // A new start marker gives up the open frame; the 4 bytes reported are "lost", without its
    // marker.
    reader.append("[*-**lost[*-**ok#1**-*]");
    EXPECT_THAT(drain(reader), ElementsAre("ok#1"));
    EXPECT_THAT(dropped, ElementsAre(4));
}

TEST(FrameReader, DropsOnlyWhatExceedsTheLimit)
{
    constexpr int limit = 10;
    // Runs from 9 to 29 characters: 10 still fits, 11 is dropped, and even a text of nearly three
    // times the limit is reported once.
    for (int size = limit - 1; size < 3 * limit; ++size) {
        FrameReader reader(limit);
        int drops = 0;
        reader.onDropped = [&](qsizetype) { ++drops; };
        reader.append(encodeFrame(QString(size, u'x')) + encodeFrame("next"));
        const QStringList frames = drain(reader);
        EXPECT_EQ(frames.size(), size <= limit ? 2 : 1) << size;
        EXPECT_EQ(frames.value(frames.size() - 1), "next") << size;
        EXPECT_EQ(drops, size <= limit ? 0 : 1) << size;
    }
}

TEST(FrameReader, ClearForgetsWholeAndPartialFrames)
{
    FrameReader reader;
    reader.append("[*-**whole**-*][*-**half");
    reader.clear();
    // With the half frame forgotten, this end marker has no start to belong to.
    reader.append("rest**-*]");
    EXPECT_THAT(drain(reader), IsEmpty());
}
