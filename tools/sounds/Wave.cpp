/*
 * Encodes samples as a RIFF file held in a string. Chunks are built from the inside out, so each
 * size is taken from a finished body.
 */
#include "Wave.h"

#include <climits>

namespace {

constexpr int pcmFormat = 1;
constexpr int channels = 1;
constexpr int bytesPerSample = sizeof(std::int16_t);

// Puts the lowest byte first whatever the machine's own order: 44100, or 0xAC44, becomes 44 AC 00
// 00 as a 32-bit field.
template <typename Field>
std::string littleEndian(std::uint32_t value)
{
    std::string bytes;
    for (std::size_t i = 0; i < sizeof(Field); ++i)
        bytes += static_cast<char>(value >> (i * CHAR_BIT));
    return bytes;
}

constexpr auto field16 = littleEndian<std::uint16_t>;
constexpr auto field32 = littleEndian<std::uint32_t>;

// The size leaves out the eight bytes of the name and the size itself. No padding is needed, as
// the bodies built here have even lengths.
std::string chunk(const std::string& name, const std::string& body)
{
    return name + field32(static_cast<std::uint32_t>(body.size())) + body;
}

std::string format(int samplesPerSecond)
{
    constexpr int bytesPerFrame = channels * bytesPerSample;
    return field16(pcmFormat) + field16(channels) + field32(samplesPerSecond)
           + field32(samplesPerSecond * bytesPerFrame) + field16(bytesPerFrame)
           + field16(bytesPerSample * CHAR_BIT);
}

} // namespace

std::string encodeWave(const std::vector<std::int16_t>& samples, int samplesPerSecond)
{
    std::string data;
    for (const std::int16_t sample : samples)
        data += field16(static_cast<std::uint16_t>(sample));
    return chunk("RIFF", "WAVE" + chunk("fmt ", format(samplesPerSecond)) + chunk("data", data));
}
