/*
 * Writes generated pictures, sounds and the strip manifest below one root folder, and keeps count
 * of what succeeded and what failed. Each write first passes through prepare, which makes the
 * parent folders. A strip is joined into one sheet and saved as a picture, while its layout is
 * held in memory until finish writes it out, so finish has to come after the last strip.
 */
#include "asset_sink.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace assetgen {

namespace {

// Writes the low byte first, as WAV requires, whatever the host's byte order: 22050 (0x5622)
// becomes 22 56 00 00.
void put_u32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.write(b, 4);
}
void put_u16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(b, 2);
}

}  // namespace

AssetSink::AssetSink(std::filesystem::path root) : root_(std::move(root)) {}

// Counts the failure itself, so a caller just returns on false and must not count it again.
// Folders that already exist are no error.
bool AssetSink::prepare(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "[assetgen] cannot create %s: %s\n", file.parent_path().c_str(), ec.message().c_str());
        ++failed_;
        return false;
    }
    return true;
}

void AssetSink::picture(const std::string& rel, const Image& img) {
    const auto file = root_ / rel;
    if (!prepare(file)) return;
    // SDL only reads the pixels; the surface does not own them.
    auto* data = const_cast<uint8_t*>(img.rgba().data());
    // RGBA32 means the bytes R, G, B, A in memory order on any host, and a row is width * 4 bytes
    // without padding.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(data, img.width(), img.height(), 32, img.width() * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (!ok) {
        std::fprintf(stderr, "[assetgen] cannot write %s: %s\n", file.c_str(), SDL_GetError());
        ++failed_;
        return;
    }
    ++written_;
}

void AssetSink::strip(const std::string& td_rel, const std::vector<Image>& frames, double fps) {
    // No frames means no file, no manifest entry and no failure; it also protects frames[0] below.
    if (frames.empty()) return;
    const int fw = frames[0].width(), fh = frames[0].height();
    Image sheet(fw * int(frames.size()), fh);
    // Frame i starts at i * fw: four 96 x 128 frames make a 384 x 128 sheet, with frame 2 at x =
    // 192.
    for (size_t i = 0; i < frames.size(); ++i) sheet.blit(frames[i], int(i) * fw, 0);
    picture("td/" + td_rel, sheet);
    manifest_[td_rel] = {{"frame_w", fw}, {"frame_h", fh}, {"frames", int(frames.size())}, {"fps", fps}};
}

void AssetSink::sound(const std::string& rel, const std::vector<float>& samples) {
    const auto file = root_ / rel;
    if (!prepare(file)) return;
    std::ofstream out(file, std::ios::binary);
    const uint32_t bytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put_u32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, 1);  // mono
    put_u32(out, SAMPLE_RATE);
    put_u32(out, SAMPLE_RATE * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    out.write("data", 4);
    put_u32(out, bytes);
    // Clamping keeps loud samples from wrapping round. -0.5 becomes -16384, stored as the bytes 00
    // C0.
    for (float s : samples) put_u16(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    // A stream that failed to open stays failed through all the puts, so one test here catches it.
    if (!out) {
        std::fprintf(stderr, "[assetgen] cannot write %s\n", file.c_str());
        ++failed_;
        return;
    }
    ++written_;
}

void AssetSink::finish() {
    const auto file = root_ / "td" / "manifest.json";
    if (!prepare(file)) return;
    std::ofstream out(file, std::ios::binary);
    // Entries come out in the order the strips were added; with no strips this is an empty object.
    out << manifest_.dump(1) << "\n";
    if (!out) {
        ++failed_;
        return;
    }
    ++written_;
}

}  // namespace assetgen
