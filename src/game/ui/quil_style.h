#pragma once
// The game's one look: named colours, font roles, the flat panel box and builders that make a
// styled widget, add it to a parent as its last child and return it; a texture lookup cached for
// the whole run (misses too) and a short number format. Never instanced: its only state is the
// font role chains and the texture cache, which live until the program ends.
//
// Builders take rectangles in the parent's coordinates. Fonts are interface roles resolved on
// first use by the toolkit of the tree the widget lives in (define_fonts installs the chains).
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace eng {
class FontRoles;
class Resources;
class TextureCache;
}  // namespace eng

class QuilStyle {
public:
    QuilStyle() = delete;

    // ---- palette --------------------------------------------------------------------------
    static constexpr eng::Color GOLD{0.965f, 0.769f, 0.325f};        /**< titles, focus, accents */
    static constexpr eng::Color GOLD_DIM{0.72f, 0.55f, 0.24f};       /**< ordinary borders */
    static constexpr eng::Color BROWN{0.2f, 0.14f, 0.08f, 0.72f};    /**< button face */
    static constexpr eng::Color BROWN_LIGHT{0.34f, 0.23f, 0.12f, 0.82f};  /**< button face, hovered */
    static constexpr eng::Color RED_BROWN{0.48f, 0.16f, 0.1f, 0.95f};     /**< button face, pressed */
    static constexpr eng::Color PANEL_BG{0.07f, 0.08f, 0.07f, 0.62f};     /**< default panel */
    static constexpr eng::Color INK{1.0f, 0.94f, 0.82f};             /**< default text */
    static constexpr eng::Color MUTED{0.82f, 0.72f, 0.56f};          /**< secondary text, placeholders */
    static constexpr eng::Color HP_COL{0.88f, 0.2f, 0.16f};          /**< hit-point red */
    static constexpr eng::Color DANGER{0.95f, 0.35f, 0.35f};         /**< warnings */

    // ---- fonts ----------------------------------------------------------------------------
    /** Font files, relative to the packaged resources. */
    static constexpr std::string_view FONT_REGULAR_FILE = "assets/fonts/BeVietnamPro-Regular.ttf";
    static constexpr std::string_view FONT_BOLD_FILE = "assets/fonts/BeVietnamPro-Bold.ttf";
    static constexpr std::string_view FONT_TITLE_FILE = "assets/fonts/PlayfairDisplay.ttf";
    static constexpr std::string_view FONT_LOGO_FILE = "assets/fonts/Charm-Bold.ttf";
    /** The title font is a variable font set to this "wght" value. */
    static constexpr float TITLE_WEIGHT = 700.0f;


    // ---- textures -------------------------------------------------------------------------
    /** Where tex() loads from: a new source starts a new cache (the old ids belong to the old store). */
    static void use_textures(eng::TextureCache* cache, const eng::Resources& resources);
    /** The picture at a resource path, or an invalid texture; answered from the cache after the first ask. */
    static eng::Texture tex(std::string_view path);
    /** Whether tex() has been asked for path (found or not). */
    static bool tex_cached(std::string_view path);

    // ---- numbers --------------------------------------------------------------------------
    /** Short text: whole numbers below 10,000 as they are, then "12.3K", then "2.5M". */
    static std::string fmt_num(double n);

    /** The bar range set_bar shows: maximum at least 1, value clamped to 0..maximum. */
    struct BarRange {
        double max = 1.0;
        double value = 0.0;
    };
    static BarRange bar_range(double cur, double mx);

};
