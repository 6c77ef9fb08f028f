#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The bytes of a WAV file: 16-bit PCM, mono.
std::string encodeWave(const std::vector<std::int16_t>& samples, int samplesPerSecond);
