#include "protocol/CommandFrame.h"
#include "protocol/Frame.h"

namespace {

QStringList framesOf(QByteArrayView bytes, qsizetype readSize)
{
    constexpr qsizetype limit = 64; // Small, so that inputs can outgrow it.
    FrameReader reader(limit);
    QStringList frames;
    for (qsizetype at = 0; at < bytes.size(); at += readSize) {
        reader.append(bytes.sliced(at, std::min(readSize, bytes.size() - at)));
        while (const auto frame = reader.getQr())
            frames << *frame;
    }
    return frames;
}

void require(bool holds)
{
    if (!holds)
        std::abort();
}

/// Whatever a field holds, the command arrives as one frame with the same number of fields.
void sendAsField(const QString& text)
{
    FrameReader reader;
    reader.append(encodeFrame(CommandFrame("word", {text, text, "last"}).text()));
    const Fields fields = CommandFrame::parse(reader.getQr().value()).fields();
    require(fields.size() == 4 && fields.text(3) == "last" && !reader.getQr());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    // How the stream is cut into reads must not matter.
    const QStringList frames = framesOf(bytes, 1);
    require(frames == framesOf(bytes, 7) && frames == framesOf(bytes, bytes.size()));
    sendAsField(QString::fromUtf8(bytes));
    return 0;
}
