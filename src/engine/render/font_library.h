#pragma once
// Fonts per role, loaded on first use, with a fallback chain per code point: the role's
// packaged font, then DejaVu Sans, then a CJK-capable font, then Symbola (emoji as outlines, which
// the coverage-only glyph path can draw: 🔒 🥇 👘), then whatever font the system's fontconfig
// finds for a code point that none of those has (symbols such as ⇧ ⌫ ␣ ⏎ ⚠ ✓).
// Everything here runs on the CPU (FreeType), so text can be measured without a GL context.
// Sizes are em sizes in local units; glyphs are rasterised at whole pixel sizes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace eng {

struct FontMetrics {
    float ascent = 0.0f;       /**< baseline to the top of the tallest glyphs, local units */
    float descent = 0.0f;      /**< baseline to the bottom, positive, local units */
    float line_height = 0.0f;  /**< baseline to baseline, local units */
};

/** A glyph of one loaded face. */
struct GlyphRef {
    uint16_t face = 0;
    uint32_t index = 0;  /**< glyph index in the face; 0 is the face's missing-glyph box */
};

/** A rasterised glyph: coverage rows, valid until the next rasterize call. */
struct GlyphBitmap {
    int left = 0;   /**< pixels from the pen to the bitmap's left edge */
    int top = 0;    /**< pixels from the baseline up to the bitmap's top edge */
    int width = 0;
    int height = 0;
    int pitch = 0;  /**< bytes per row */
    const uint8_t* coverage = nullptr;
};

class FontLibrary {
public:
    /** Largest pixel size glyphs are rasterised at; bigger text is drawn scaled up. */
    static constexpr int MaxPixelSize = 256;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /**
     * The packaged font file of a role (absolute path); loaded when the role is first used.
     * weight sets the weight axis of a variable font (700 is bold); 0 keeps the file's default,
     * and a file without that axis ignores it.
     */
    void set_role_path(FontRole role, std::string path, float weight = 0.0f);

    /** Changes whenever a role's font changes: glyph choices cached elsewhere are then stale. */
    uint32_t generation() const { return _generation; }

    /** Advance width of one line of UTF-8 text. */
    float measure(Font font, std::string_view utf8);
    FontMetrics metrics(Font font);

    // ---- for the text painter: pixel sizes ----------------------------------------------
    /** Control characters take no room and draw nothing. */
    static bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }
    /** Whole pixel size a font size is rasterised at. */
    static int pixel_size(float size);
    /** The first face in the role's chain that has cp; the missing-glyph box when none has. */
    GlyphRef lookup(FontRole role, char32_t cp);
    /** Unhinted advance, pixels at px. */
    float advance(GlyphRef g, int px);
    /** Pair adjustment between two glyphs of one face, pixels at px (0 across faces). */
    float kerning(GlyphRef left, GlyphRef right, int px);
    /** Rasterises at px, outlined by outline_px (0 for the plain glyph); false when nothing shows. */
    bool rasterize(GlyphRef g, int px, float outline_px, GlyphBitmap& out);
    /** Faces loaded so far (for tests of the fallback chain). */
    std::string face_path(uint16_t face) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    uint32_t _generation = 0;
};

}  // namespace eng
