#pragma once
// WAV files for tests: 16-bit PCM of a quiet tone, as the packaged sounds are.
#include <cmath>
#include <cstdint>
#include <string>

namespace test {

inline void put_le(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

/** A 16-bit PCM WAV of a quiet tone, `seconds` long. */
inline std::string wav_bytes(double seconds, int rate, int channels) {
    const auto frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t data_bytes = frames * static_cast<uint32_t>(channels) * 2;
    std::string out = "RIFF";
    put_le(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    put_le(out, 16, 4);
    put_le(out, 1, 2);
    put_le(out, static_cast<uint32_t>(channels), 2);
    put_le(out, static_cast<uint32_t>(rate), 4);
    put_le(out, static_cast<uint32_t>(rate * channels * 2), 4);
    put_le(out, static_cast<uint32_t>(channels * 2), 2);
    put_le(out, 16, 2);
    out += "data";
    put_le(out, data_bytes, 4);
    for (uint32_t i = 0; i < frames * static_cast<uint32_t>(channels); ++i) {
        const auto s = static_cast<int16_t>(800 * std::sin(i * 0.05));
        put_le(out, static_cast<uint16_t>(s), 2);
    }
    return out;
}

}  // namespace test
