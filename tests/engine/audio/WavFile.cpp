/*
 * Writes a clip as a 44-byte header followed by its samples as 16-bit integers. Put() sends values
 * out lowest byte first, as the format requires, whatever the host's byte order.
 */
#include "tests/engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace enginetest {

namespace {
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
}
}  // namespace

bool WriteWav(const engine::AudioClip& clip, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.Frequency());
    const auto bytes = static_cast<std::uint32_t>(clip.Data().size() * 2);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 44 - 8 = 36, plus the samples.
    Put(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // integer PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, bytes, 4);
    for (float sample : clip.Data()) {
        // Clamping keeps louder samples from overflowing: 1.5 becomes 32767, and -1 becomes
        // -32767, stored as bytes 01 80.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace enginetest
