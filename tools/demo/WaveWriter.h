#pragma once
// The demo sounds: plain sine tones as 16-bit mono PCM ".wav" files, which every media back end plays.

#include <cstdint>
#include <vector>

namespace thornmere::demo {

inline constexpr int WaveSampleRate = 22050;

// A whole ".wav" file: a tone of the frequency (Hz) and length (ms), faded in and out over its first and last
// 10 ms so that it starts and ends without a click. A length of 0 or less gives a file without samples.
std::vector<uint8_t> EncodeSineWave(double frequency, int milliseconds);

} // namespace thornmere::demo
