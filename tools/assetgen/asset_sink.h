#pragma once
// Where generated files go: pictures as PNG, sounds as 16-bit mono WAV, and the sprite
// manifest that records each strip's frame layout. Failures are counted, never thrown.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "image.h"

namespace assetgen {

/** Sample rate of every generated sound, Hz. */
inline constexpr int SAMPLE_RATE = 22050;

class AssetSink {
public:
    /** root is the resource folder's assets/ directory. */
    explicit AssetSink(std::filesystem::path root);

    /** A single picture at a path relative to assets/. */
    void picture(const std::string& rel, const Image& img);
    /**
     * A strip under assets/td/: the frames side by side from x = 0, each of the first frame's
     * size, recorded in the manifest with its loop speed in frames per second.
     */
    void strip(const std::string& td_rel, const std::vector<Image>& frames, double fps);
    /** Samples in -1..1 at SAMPLE_RATE, written as 16-bit PCM. */
    void sound(const std::string& rel, const std::vector<float>& samples);
    /** Writes assets/td/manifest.json; call once, after every strip was written. */
    void finish();

    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    bool prepare(const std::filesystem::path& file);

    std::filesystem::path root_;
    nlohmann::ordered_json manifest_ = nlohmann::ordered_json::object();
    int written_ = 0;
    int failed_ = 0;
};

}  // namespace assetgen
