/*
 * Moves pictures between disk and the tightly packed RGBA bytes of Image through SDL surfaces.
 * Loading decodes, converts to one pixel format, checks the size and copies rows out; saving
 * builds a surface from the image and hands it to the PNG encoder. Each surface made here is freed
 * here.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/image.h"

namespace eng {

namespace {

// Pictures larger than this on a side are refused rather than decoded into gigabytes.
constexpr int MaxSide = 16384;

}  // namespace

bool load_image(const std::string& path, Image& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    // The size is settled before out is touched, so a failed load leaves the caller's image as it
    // was.
    bool ok = rgba->w > 0 && rgba->h > 0 && rgba->w <= MaxSide && rgba->h <= MaxSide;
    if (ok) {
        out.width = rgba->w;
        out.height = rgba->h;
        out.rgba.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // A surface row may be padded, so rows are stepped by pitch in the source and by width
            // * 4 in the packed copy.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
            std::memcpy(out.rgba.data() + size_t(y) * size_t(rgba->w) * 4, row, size_t(rgba->w) * 4);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return ok;
}

bool save_png(const std::string& path, const Image& image, PngAlpha alpha) {
    if (image.empty() || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4) return false;
    bool keep = alpha == PngAlpha::Keep;
    int bytes = keep ? 4 : 3;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, bytes * 8,
                                                    keep ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    SDL_LockSurface(s);
    for (int y = 0; y < image.height; ++y) {
        auto* dst = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        // With Drop, three of the four source bytes are copied and alpha is left behind: pixel 10
        // lands at byte 30 of its row.
        for (int x = 0; x < image.width; ++x) std::memcpy(dst + x * bytes, image.pixel(x, y), size_t(bytes));
    }
    SDL_UnlockSurface(s);
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) log_warn(std::string("[render] cannot write ") + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
