/*
 * Builds a tune by adding up decaying sine waves, one for each partial of each note, in a shared
 * mix of doubles. Only the finished mix is scaled to 16 bits, so overlapping notes can add up
 * without clipping.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using std::numbers::pi;

/// Some audio devices cut off the end of a clip; let that be silence.
constexpr double tailSeconds = 0.05;
// At the end of a note exp(-3.5) still leaves about 3% of the level; the last factor in envelope
// takes that to zero.
constexpr double decayRate = 3.5;

std::size_t sampleCount(double seconds)
{
    return static_cast<std::size_t>(seconds * sampleRate);
}

double hertz(int pitch)
{
    constexpr int concertPitch = 69;
    constexpr double concertHertz = 440;
    // A double, so that the division keeps fractions of an octave: pitch 57 gives 440 / 2 = 220
    // Hz, and 60 about 261.6.
    constexpr double semitonesPerOctave = 12;
    return concertHertz * std::exp2((pitch - concertPitch) / semitonesPerOctave);
}

/// Exactly zero at both ends, since a step in the wave is heard as a click.
double envelope(double time, double attack, double seconds)
{
    const double swell = (1 - std::cos(pi * std::min(time / attack, 1.0))) / 2;
    const double progress = time / seconds;
    return swell * std::exp(-decayRate * progress) * (1 - progress * progress);
}

void addPartial(std::vector<double>& mix, const Note& note, const Partial& partial, double attack)
{
    const double frequency = hertz(note.pitch) * partial.frequency;
    const double seconds = note.seconds * partial.length;
    const std::size_t start = sampleCount(note.startSeconds);
    // Adds zeros at the end but never shortens the mix, so notes may come in any order and
    // overlap.
    mix.resize(std::max(mix.size(), start + sampleCount(seconds + tailSeconds)));
    for (std::size_t i = 0; i < sampleCount(seconds); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double level = partial.loudness * envelope(time, attack, seconds);
        mix[start + i] += level * std::sin(2 * pi * frequency * time);
    }
}

std::vector<std::int16_t> quantise(const std::vector<double>& mix, double peak)
{
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // The largest swing, up or down, lands on the peak: at 0.7 it becomes 0.7 * 32767, rounded to
    // 22937. The mix must hold some sound.
    const double gain =
        peak * std::numeric_limits<std::int16_t>::max() / std::max(-lowest, highest);
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (const double value : mix)
        samples.push_back(static_cast<std::int16_t>(std::lround(value * gain)));
    return samples;
}

} // namespace

std::vector<std::int16_t> synthesise(const Tune& tune)
{
    std::vector<double> mix;
    for (const Note& note : tune.notes)
        for (const Partial& partial : tune.instrument.partials)
            addPartial(mix, note, partial, tune.instrument.attackSeconds);
    return quantise(mix, tune.peak);
}
