#pragma once
// A WAV file decoded to 16-bit samples, mono or stereo (more channels are mixed down).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace eng {

struct WavData {
    int channels = 1;             /**< 1 or 2 */
    int rate = 44100;             /**< frames per second */
    std::vector<int16_t> samples; /**< interleaved */

    /** Seconds at pitch 1. */
    double length() const;
    /** nullopt for a missing, damaged or empty file. */
    static std::optional<WavData> load(const std::filesystem::path& path);
};

}  // namespace eng
