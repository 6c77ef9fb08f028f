/*
 * Checks the packaged sound clips from their bytes alone, without playing them. One test compares
 * headers and makes sure that no two clips are equal; the other turns the data into samples and
 * looks at loudness, ends and smoothness.
 */
#include <QFile>
#include <QSet>
#include <QtEndian>
#include <gmock/gmock.h>

namespace {

constexpr int soundCount = 12;
constexpr int headerSize = 44;

QByteArray clip(int number)
{
    QFile file(QString(PACKAGE_DIR "/sounds/Snd%1.wav").arg(number));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<int> samplesOf(const QByteArray& wave)
{
    std::vector<int> samples;
    // Reads two bytes a sample; `at + 1` keeps a lone last byte from being read past the end.
    for (qsizetype at = headerSize; at + 1 < wave.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(wave.constData() + at));
    return samples;
}

/// Tones bend a wave gently; a click shows as a sharp corner.
int sharpestCorner(const std::vector<int>& samples)
{
    int sharpest = 0;
    // The second difference is 0 on a straight line, as for 0, 100, 200, while a spike of 0, 1000,
    // 0 gives 2000.
    for (std::size_t i = 2; i < samples.size(); ++i)
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    return sharpest;
}

TEST(Sounds, AreDistinctMonoWaveFiles)
{
    const QByteArray monoPcm16 =
        QByteArray::fromHex("10000000 0100 0100 44ac0000 88580100 0200 1000");
    QSet<QByteArray> clips;
    for (int number = 1; number <= soundCount; ++number) {
        SCOPED_TRACE(number);
        const QByteArray wave = clip(number);
        // A missing clip reads as empty and ends the test here, before the sizes are read through
        // raw pointers.
        ASSERT_TRUE(wave.startsWith("RIFF"));
        // The 32 bytes are 8 of text, 20 of format and 4 of "data", so the samples have to start
        // at byte 44.
        ASSERT_EQ(wave.mid(8, 32), "WAVEfmt " + monoPcm16 + "data");
        EXPECT_EQ(qFromLittleEndian<qint32>(wave.constData() + 4), wave.size() - 8);
        EXPECT_EQ(qFromLittleEndian<qint32>(wave.constData() + 40), wave.size() - headerSize);
        clips.insert(wave);
    }
    EXPECT_EQ(clips.size(), soundCount);
}

TEST(Sounds, AreAudibleAndNeitherClickNorClip)
{
    using namespace testing;
    for (int number = 1; number <= soundCount; ++number) {
        SCOPED_TRACE(number);
        const std::vector<int> samples = samplesOf(clip(number));
        ASSERT_FALSE(samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak of either sign has to be loud enough, yet stay clear of the 16-bit limit of
        // 32767.
        EXPECT_THAT(std::max(-lowest, highest), AllOf(Gt(10'000), Lt(30'000)));
        // A clip that began or ended away from 0 would jump from or to silence, which
        // `sharpestCorner` cannot see.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        EXPECT_LT(sharpestCorner(samples), 2500);
    }
}

} // namespace
