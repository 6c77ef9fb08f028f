/*
 * Checks that the time to read a stream grows in step with its length, for many short frames and
 * for one long one. measureGrowth times read on two streams made by the same function, one about
 * ten times as long, and takes the shorter as the floor.
 */
#include "Figure.h"
#include "Samples.h"

#include "protocol/Frame.h"
#include "protocol/ReplyFrame.h"

namespace {

constexpr qsizetype bytesPerRead = 1460;
constexpr int fewerBytes = 400'000;
constexpr int readings = 31;

QByteArray shortFrames(int bytes)
{
    const QByteArray frame = encodeFrame("ok#10#boris#Shall we play another round tonight?");
    return frame.repeated(bytes / frame.size());
}

QByteArray oneLongFrame(int bytes)
{
    return encodeFrame("ok#10#boris#" + QString(bytes, 'w'));
}

void read(const QByteArray& stream)
{
    FrameReader reader;
    for (qsizetype start = 0; start < stream.size(); start += bytesPerRead) {
        reader.append(stream.mid(start, bytesPerRead));
        // A piece can complete several frames or none; the long frame comes out only after the
        // last piece.
        while (const auto frame = reader.getQr())
            benchmark::DoNotOptimize(ReplyFrame::parse(*frame));
    }
}

Figure measureGrowth(QByteArray (*streamOf)(int bytes))
{
    const QByteArray less = streamOf(fewerBytes);
    const QByteArray more = streamOf(10 * fewerBytes);
    Samples floor;
    Samples tenfold;
    while (floor.count() < readings) {
        floor.time([&] { read(less); });
        tenfold.time([&] { read(more); });
    }
    // Ten times the bytes should take about ten times as long, and 12 leaves a fifth for noise: a
    // floor of 2 ms allows 24 ms. Work that grew with the square would take 100 times as long.
    return {tenfold.median(), floor.median(), 12 * floor.median()};
}

} // namespace

void addWireFigures()
{
    addFigure("read 4 MB of short frames", [] { return measureGrowth(shortFrames); });
    addFigure("read one frame of 4 MB", [] { return measureGrowth(oneLongFrame); });
}
