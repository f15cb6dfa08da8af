/*
 * Turns a role and a code point into a glyph of some open FreeType face, then measures or
 * rasterises that glyph. Faces are opened lazily and kept in one growing vector, so a face number
 * stays valid for the library's lifetime. A lookup tries the role's own face, then the shared
 * fallbacks, then asks fontconfig, and remembers the answer. Measuring and rasterising share the
 * faces' current pixel size, so they go through set_size before loading a glyph.
 */
#include "engine/render/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_MULTIPLE_MASTERS_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/utf8_cursor.h"

namespace eng {

namespace {

// Equality covers all three fields: one file at two weights counts as two faces.
struct FontFile {
    std::string path;
    int index = 0;        /**< face within a collection (.ttc) */
    float weight = 0.0f;  /**< variable-font weight axis value; 0 for the default */
    bool operator==(const FontFile&) const = default;
};

// The faces every chain falls back to, by family, before asking per code point.
constexpr const char* FallbackFamilies[] = {"DejaVu Sans", "Noto Sans CJK SC", "Symbola"};

}  // namespace

struct FontLibrary::Impl {
    struct Face {
        FontFile file;
        FT_Face face = nullptr;
        int px = 0;  /**< pixel size currently set on the face */
    };
    // chain stays empty when the role has no path or its file does not open; lookups then start at
    // the fallbacks.
    struct Role {
        std::string path;
        float weight = 0.0f;
        bool loaded = false;
        std::vector<uint16_t> chain;  /**< the packaged face, if it loads */
    };

    FT_Library ft = nullptr;
    FT_Stroker stroker = nullptr;
    FcConfig* fc = nullptr;
    std::vector<Face> faces;
    std::vector<Role> roles;
    bool fallbacks_loaded = false;
    std::vector<uint16_t> fallbacks;  /**< by family, then faces found per code point */
    std::unordered_map<uint64_t, GlyphRef> lookups;  /**< role << 32 | code point */
    std::unordered_set<char32_t> unfound;            /**< code points no font has */
    std::unordered_map<uint64_t, float> advances;    /**< face << 48 | glyph << 16 | px */
    std::vector<uint8_t> bitmap;                     /**< the last rasterised coverage */

    // Faces and stroker go before the library, because FT_Done_FreeType would free the remaining
    // faces itself and leave these handles dangling.
    ~Impl() {
        for (Face& f : faces) FT_Done_Face(f.face);
        if (stroker) FT_Stroker_Done(stroker);
        if (ft) FT_Done_FreeType(ft);
        if (fc) FcConfigDestroy(fc);
    }

    // Returns the number of an already open face when the same file, index and weight come again,
    // otherwise opens it. Without FreeType, or once the 16-bit numbers are used up, there is no
    // result. UINT16_MAX itself is never given out, which measure relies on.
    std::optional<uint16_t> open(const FontFile& file) {
        for (size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].file == file) return uint16_t(i);
        }
        if (!ft || faces.size() >= UINT16_MAX) return std::nullopt;
        FT_Face face = nullptr;
        if (FT_New_Face(ft, file.path.c_str(), file.index, &face) != 0) return std::nullopt;
        // Bitmap-only fonts are refused, since glyphs are needed as outlines at any pixel size.
        if (!FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            return std::nullopt;
        }
        if (file.weight > 0.0f) set_weight(face, file.weight);
        faces.push_back({file, face, 0});
        return uint16_t(faces.size() - 1);
    }

    // Design coordinates are 16.16 fixed point, so 700 becomes 45875200. The value is clamped to
    // the axis range (700 on an axis ending at 600 gives 600), and the other axes keep their
    // defaults. A font without variation axes is left unchanged.
    void set_weight(FT_Face face, float weight) {
        FT_MM_Var* mm = nullptr;
        if (!FT_HAS_MULTIPLE_MASTERS(face) || FT_Get_MM_Var(face, &mm) != 0) return;
        std::vector<FT_Fixed> coords(mm->num_axis);
        for (FT_UInt a = 0; a < mm->num_axis; ++a) {
            const FT_Var_Axis& axis = mm->axis[a];
            coords[a] = axis.def;
            if (axis.tag == FT_MAKE_TAG('w', 'g', 'h', 't'))
                coords[a] = std::clamp(FT_Fixed(std::lround(weight * 65536.0f)), axis.minimum, axis.maximum);
        }
        FT_Set_Var_Design_Coordinates(face, mm->num_axis, coords.data());
        FT_Done_MM_Var(ft, mm);
    }

    // What fontconfig offers for a family, or for a code point when family is null.
    std::optional<FontFile> match(const char* family, char32_t cp) {
        // The configuration is loaded on the first query and then kept until destruction.
        if (!fc) fc = FcInitLoadConfigAndFonts();
        if (!fc) return std::nullopt;
        FcPattern* pat = FcPatternCreate();
        if (family) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        if (!family) {
            FcCharSet* cs = FcCharSetCreate();
            FcCharSetAddChar(cs, cp);
            FcPatternAddCharSet(pat, FC_CHARSET, cs);
            FcCharSetDestroy(cs);
        }
        FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
        // FcFontMatch expects both substitution steps to have run on the pattern.
        FcConfigSubstitute(fc, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res = FcResultNoMatch;
        FcPattern* m = FcFontMatch(fc, pat, &res);
        FcPatternDestroy(pat);
        if (!m) return std::nullopt;
        std::optional<FontFile> out;
        FcChar8* file = nullptr;
        int index = 0;
        FcCharSet* cs = nullptr;
        // Fontconfig answers with the nearest font even if it lacks the character, so a code point
        // query checks the coverage. A family query accepts the nearest font, whatever its family.
        bool has = family || (FcPatternGetCharSet(m, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, cp));
        if (has && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(m, FC_INDEX, 0, &index);
            // The path belongs to the matched pattern, so it is copied into the FontFile before
            // the pattern is destroyed.
            out = FontFile{reinterpret_cast<const char*>(file), index, 0.0f};
        }
        FcPatternDestroy(m);
        return out;
    }

    void load_fallbacks() {
        if (fallbacks_loaded) return;
        // Set before the search, so a system without these fonts is queried and warned about only
        // once.
        fallbacks_loaded = true;
        for (const char* family : FallbackFamilies) {
            if (auto file = match(family, 0)) {
                if (auto id = open(*file)) fallbacks.push_back(*id);
            }
        }
        if (fallbacks.empty()) log_warn("[render] no fallback font found through fontconfig");
    }

    // Returns the role's entry, growing the table for a new id and loading the font on first use.
    // The reference holds only until the table grows again.
    Role& role(FontRole r) {
        if (r >= roles.size()) roles.resize(size_t(r) + 1);
        Role& role = roles[r];
        if (!role.loaded) {
            // Set before opening, so a broken file is tried and logged once rather than at each
            // lookup.
            role.loaded = true;
            if (!role.path.empty()) {
                if (auto id = open({role.path, 0, role.weight})) role.chain.push_back(*id);
                else log_warn("[render] font not loaded, using fallbacks: " + role.path);
            }
            load_fallbacks();
        }
        return role;
    }

    // FT_Get_Char_Index returns 0 for a missing character, so a zero index moves on to the next
    // face.
    std::optional<GlyphRef> find_in(const std::vector<uint16_t>& chain, char32_t cp) {
        for (uint16_t f : chain) {
            if (FT_UInt g = FT_Get_Char_Index(faces[f].face, cp)) return GlyphRef{f, g};
        }
        return std::nullopt;
    }

    // The key packs the role above the code point: role 2 with U+0041 gives 0x200000041. Misses
    // are cached too, as glyph 0 of the primary face, so repeated text does not search again.
    GlyphRef lookup(FontRole r, char32_t cp) {
        uint64_t key = (uint64_t(r) << 32) | cp;
        if (auto it = lookups.find(key); it != lookups.end()) return it->second;
        Role& role = this->role(r);
        std::optional<GlyphRef> g = find_in(role.chain, cp);
        if (!g) g = find_in(fallbacks, cp);
        // unfound is shared by all roles, so a character that fontconfig could not supply for one
        // role is not asked for again by another.
        if (!g && !unfound.count(cp)) {
            std::optional<uint16_t> id;
            if (auto file = match(nullptr, cp)) id = open(*file);
            if (id && FT_Get_Char_Index(faces[*id].face, cp)) {
                // The new face joins the shared fallbacks, so later characters it also covers are
                // found without a fontconfig query.
                fallbacks.push_back(*id);
                g = GlyphRef{*id, FT_Get_Char_Index(faces[*id].face, cp)};
            } else {
                unfound.insert(cp);
            }
        }
        GlyphRef out = g.value_or(GlyphRef{primary(role), 0});
        lookups.emplace(key, out);
        return out;
    }

    // Gives the face used for metrics and the missing-glyph box. The 0 returned when nothing
    // loaded may name no open face; set_size rejects it then.
    uint16_t primary(const Role& role) const {
        if (!role.chain.empty()) return role.chain.front();
        return fallbacks.empty() ? 0 : fallbacks.front();
    }

    // Changes the size only when it differs from the last one set. On failure px keeps its old
    // value, so the next call tries again.
    bool set_size(uint16_t f, int px) {
        if (f >= faces.size()) return false;
        Face& face = faces[f];
        if (face.px != px) {
            if (FT_Set_Pixel_Sizes(face.face, 0, FT_UInt(px)) != 0) return false;
            face.px = px;
        }
        return true;
    }

    // Packs the rows tightly into the shared buffer, top row first. An empty bitmap, such as that
    // of a space, returns false.
    bool copy_bitmap(const FT_Bitmap& b, GlyphBitmap& out) {
        if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.width == 0 || b.rows == 0) return false;
        out.width = int(b.width);
        out.height = int(b.rows);
        out.pitch = out.width;
        bitmap.resize(size_t(out.width) * size_t(out.height));
        int pitch = std::abs(b.pitch);
        for (int y = 0; y < out.height; ++y) {
            // A negative pitch means the rows are stored bottom-up: with 3 rows, output row 0
            // comes from source row 2.
            int src_row = b.pitch >= 0 ? y : out.height - 1 - y;
            std::memcpy(bitmap.data() + size_t(y) * size_t(out.width), b.buffer + size_t(src_row) * size_t(pitch),
                        size_t(out.width));
        }
        out.coverage = bitmap.data();
        return true;
    }

    bool stroked(FT_GlyphSlot slot, float outline_px, GlyphBitmap& out) {
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
        if (!stroker && FT_Stroker_New(ft, &stroker) != 0) return false;
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(slot, &glyph) != 0) return false;
        // The stroker radius is in 26.6 fixed point, so 1.5 pixels becomes 96. The stroke extends
        // that far to either side of the contour.
        FT_Stroker_Set(stroker, FT_Fixed(std::lround(outline_px * 64.0f)), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The last argument of both calls frees the input glyph on success and puts the result in
        // its place, so the single FT_Done_Glyph below suits success and failure alike.
        bool ok = FT_Glyph_Stroke(&glyph, stroker, 1) == 0 &&
                  FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        if (ok) {
            auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
            ok = copy_bitmap(bg->bitmap, out);
            out.left = bg->left;
            out.top = bg->top;
        }
        FT_Done_Glyph(glyph);
        return ok;
    }
};

FontLibrary::FontLibrary() : _impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&_impl->ft) != 0) {
        // With a null library open refuses each file, so text measures 0 and nothing is
        // rasterised.
        _impl->ft = nullptr;
        log_error("[render] FreeType does not start: no text");
    }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FontLibrary::~FontLibrary() = default;

void FontLibrary::set_role_path(FontRole role, std::string path, float weight) {
    if (role >= _impl->roles.size()) _impl->roles.resize(size_t(role) + 1);
    weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1000.0f) : 0.0f;
    // The role is reset to not loaded, so its next use opens the new file. The old face stays
    // open, which keeps existing GlyphRefs valid, and advances are keyed by face, so only this
    // role's lookups are dropped.
    _impl->roles[role] = Impl::Role{std::move(path), weight, false, {}};
    std::erase_if(_impl->lookups, [role](const auto& kv) { return (kv.first >> 32) == role; });
    ++_generation;
}

int FontLibrary::pixel_size(float size) {
    // Written as a negation so that NaN also gives 1. Otherwise 17.5 gives 18 and 900 gives 256.
    if (!(size >= 1.0f)) return 1;
    return int(std::lround(std::min(size, float(MaxPixelSize))));
}

GlyphRef FontLibrary::lookup(FontRole role, char32_t cp) { return _impl->lookup(role, cp); }

float FontLibrary::kerning(GlyphRef left, GlyphRef right, int px) {
    if (left.face != right.face || left.face >= _impl->faces.size()) return 0.0f;
    FT_Face face = _impl->faces[left.face].face;
    FT_Vector k{0, 0};
    if (!FT_HAS_KERNING(face) || face->units_per_EM == 0) return 0.0f;
    // Unscaled: no pixel size has to be set on the face for this.
    if (FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &k) != 0) return 0.0f;
    // Converts font units to pixels: -100 units at 20 px with 2000 units per em is -1 pixel.
    return float(k.x) * float(px) / float(face->units_per_EM);
}

float FontLibrary::advance(GlyphRef g, int px) {
    // Face in the top 16 bits, glyph index in the middle 32, pixel size in the low 16. A failed
    // load is cached as 0.
    uint64_t key = (uint64_t(g.face) << 48) | (uint64_t(g.index & 0xFFFFFFFF) << 16) | uint64_t(px & 0xFFFF);
    if (auto it = _impl->advances.find(key); it != _impl->advances.end()) return it->second;
    float adv = 0.0f;
    if (_impl->set_size(g.face, px)) {
        FT_Face face = _impl->faces[g.face].face;
        if (FT_Load_Glyph(face, g.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
            adv = float(face->glyph->linearHoriAdvance) / 65536.0f;
    }
    _impl->advances.emplace(key, adv);
    return adv;
}

bool FontLibrary::rasterize(GlyphRef g, int px, float outline_px, GlyphBitmap& out) {
    out = {};
    if (!_impl->set_size(g.face, px)) return false;
    FT_Face face = _impl->faces[g.face].face;
    if (FT_Load_Glyph(face, g.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return false;
    if (outline_px > 0.0f) return _impl->stroked(face->glyph, outline_px, out);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    if (!_impl->copy_bitmap(face->glyph->bitmap, out)) return false;
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    return true;
}

float FontLibrary::measure(Font font, std::string_view utf8) {
    if (!std::isfinite(font.size) || font.size <= 0.0f) return 0.0f;
    int px = pixel_size(font.size);
    float width = 0.0f;
    Utf8Cursor cursor(utf8);
    // No open face has this number, so the first glyph gets no kerning.
    GlyphRef prev{UINT16_MAX, 0};
    for (char32_t cp; cursor.next(cp);) {
        if (is_control(cp)) continue;
        GlyphRef g = lookup(font.role, cp);
        width += kerning(prev, g, px) + advance(g, px);
        prev = g;
    }
    return width * font.size / float(px);
}

FontMetrics FontLibrary::metrics(Font font) {
    if (!std::isfinite(font.size) || font.size <= 0.0f) return {};
    int px = pixel_size(font.size);
    uint16_t f = _impl->primary(_impl->role(font.role));
    if (!_impl->set_size(f, px)) return {};
    const FT_Size_Metrics& m = _impl->faces[f].face->size->metrics;
    // FreeType's size metrics are in 1/64 pixel, and its descender is negative below the baseline,
    // hence the division and the sign change.
    float k = font.size / float(px) / 64.0f;
    return {float(m.ascender) * k, float(-m.descender) * k, float(m.height) * k};
}

std::string FontLibrary::face_path(uint16_t face) const {
    return face < _impl->faces.size() ? _impl->faces[face].file.path : std::string();
}

}  // namespace eng
