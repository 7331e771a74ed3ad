/*
 * Builds a wave file in memory as a 44-byte header followed by little-endian samples, with the
 * sample count worked out first because the header states the data size ahead of the data.
 */
#include "WaveWriter.h"

#include "BinaryIO.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace thornmere::demo {

namespace {

// The array type takes four-character literals only, and their closing zero is not written.
void Tag(LeWriter& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.u8(static_cast<uint8_t>(tag[i]));
}

} // namespace

std::vector<uint8_t> EncodeSineWave(double frequency, int milliseconds) {
    constexpr int BytesPerSample = 2;
    constexpr int FadeSamples = WaveSampleRate / 100;
    constexpr double Amplitude = 0.3 * 32767;
    const int samples = std::max(milliseconds, 0) * WaveSampleRate / 1000;
    const auto dataSize = static_cast<uint32_t>(samples * BytesPerSample);

    LeWriter out;
    Tag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    out.u32(36 + dataSize);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    out.u32(16);
    out.u16(1); // PCM
    out.u16(1); // mono
    out.u32(WaveSampleRate);
    out.u32(WaveSampleRate * BytesPerSample);
    out.u16(BytesPerSample);
    out.u16(16);
    Tag(out, "data");
    out.u32(dataSize);
    for (int i = 0; i < samples; ++i) {
        // The lowest of the three wins: 0 at the first and last sample, 0.5 at sample 110 of a
        // long tone.
        const double fade = std::min(
            {1.0, static_cast<double>(i) / FadeSamples, static_cast<double>(samples - 1 - i) / FadeSamples});
        const double value =
            Amplitude * fade * std::sin(2 * std::numbers::pi * frequency * i / WaveSampleRate);
        out.u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(value))));
    }
    return out.take();
}

} // namespace thornmere::demo
