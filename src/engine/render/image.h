#pragma once
// Pictures in memory and on disk. Decoding and encoding go through SDL2_image, which only
// the gles3 folder may include, so the implementation lives there (gles3/image_file.cpp).
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/** Straight-alpha RGBA8 pixels, rows top to bottom. */
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    const uint8_t* pixel(int x, int y) const { return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
};

/** Reads a picture file (PNG and the other formats SDL2_image knows); false when unreadable. */
bool load_image(const std::string& path, Image& out);
enum class PngAlpha {
    Drop,  /**< opaque RGB, as a window shows it (frame captures) */
    Keep,  /**< RGBA */
};

/** Writes a PNG; false (logged) on failure. */
bool save_png(const std::string& path, const Image& image, PngAlpha alpha = PngAlpha::Drop);

}  // namespace eng
