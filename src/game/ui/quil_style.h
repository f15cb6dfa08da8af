#pragma once
// The game's one look: named colours, font roles, the flat panel box and builders that make a
// styled widget, add it to a parent as its last child and return it; a texture lookup cached for
// the whole run (misses too) and a short number format. Never instanced: its only state is the
// font role chains and the texture cache, which live until the program ends.
//
// Builders take rectangles in the parent's coordinates. Fonts are interface roles resolved on
// first use by the toolkit of the tree the widget lives in (define_fonts installs the chains).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/ui/font_roles.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box.h"
#include "engine/ui/text_wrap.h"
#include "engine/ui/texture_rect.h"

namespace eng {
class Button;
class ColorRect;
class LineEdit;
class Node;
class Panel;
class ProgressBar;
class Resources;
class Slider;
class TextureCache;
class TouchScroll;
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

    /** Role ids: the toolkit's regular, bold and title roles, and the logo role above them. */
    static constexpr eng::FontRole REGULAR_ROLE = eng::font_role::Regular;
    static constexpr eng::FontRole BOLD_ROLE = eng::font_role::Bold;
    static constexpr eng::FontRole TITLE_ROLE = eng::font_role::Title;
    static constexpr eng::FontRole LOGO_ROLE = eng::font_role::Title + 1;

    /** Defines the four roles' file chains in an interface's roles; each resolves on first use
     *  (title falls back to bold, logo to title then bold, bold and regular to the default faces). */
    static void define_fonts(eng::FontRoles& roles, const eng::Resources& resources);

    static eng::Font font(float size = 18.0f) { return {REGULAR_ROLE, size}; }
    static eng::Font font_bold(float size = 18.0f) { return {BOLD_ROLE, size}; }
    static eng::Font font_title(float size = 18.0f) { return {TITLE_ROLE, size}; }
    static eng::Font font_logo(float size = 18.0f) { return {LOGO_ROLE, size}; }

    // ---- builders: each adds its widget to parent as the last child and returns it --------
    enum class Bold { No, Yes };
    enum class Logo { No, Yes };
    enum class Accent { No, Yes };
    enum class Secret { No, Yes };
    /** Yes: the field opens only the system's keyboard (the login fields). */
    enum class SystemKeyboardOnly { No, Yes };

    /** The flat box of every window: 1 px border, margins 14/10, a soft shadow below. */
    static eng::StyleBox panel_style(eng::Color bg = PANEL_BG, eng::Color border = GOLD_DIM, float radius = 12.0f);
    static eng::Panel* make_panel(eng::Node& parent, eng::Rect2 rect, eng::Color bg = PANEL_BG);
    static eng::Label* label(eng::Node& parent, std::string text, float size = 18.0f, eng::Color color = INK,
                             eng::Vec2 pos = {}, Bold bold = Bold::No, eng::HAlign align = eng::HAlign::Left,
                             eng::Wrap wrap = eng::Wrap::Off);
    /** A centred gold heading width wide and size + 16 tall. */
    static eng::Label* title(eng::Node& parent, std::string text, float size, eng::Vec2 pos, float width,
                             Logo logo = Logo::No);
    /** A push button that never takes focus; an empty cb leaves it unconnected. */
    static eng::Button* button(eng::Node& parent, std::string text, eng::Rect2 rect, std::function<void()> cb,
                               float font_size = 18.0f, Accent accent = Accent::No);
    /** A thin gold rule under a heading; the pointer goes through it. */
    static eng::ColorRect* header_rule(eng::Node& parent, eng::Rect2 rect);
    /** A one-line text field tied to the on-screen keyboards. */
    static eng::LineEdit* line_edit(eng::Node& parent, std::string placeholder, eng::Rect2 rect,
                                    Secret secret = Secret::No, SystemKeyboardOnly system_only = SystemKeyboardOnly::No);
    /** A 0..100 bar, full at creation, filled in fill. */
    static eng::ProgressBar* bar(eng::Node& parent, eng::Rect2 rect, eng::Color fill);
    /** Maximum max(mx, 1), value cur clamped to 0..maximum. */
    static void set_bar(eng::ProgressBar& bar, double cur, double mx);
    /** A picture box with no minimum size that the pointer goes through and that clips; it takes
     *  rect's size only when that size is not zero. */
    static eng::TextureRect* texture_rect(eng::Node& parent, eng::Texture texture, eng::Rect2 rect,
                                          eng::Stretch stretch = eng::Stretch::KeepAspectCentered);

    /** A horizontal slider in the palette's colours; the caller sets its bounds and value. */
    static eng::Slider* slider(eng::Node& parent, eng::Rect2 rect);

    /** The game's scrolling list: dragged by its content, its bar in the kit's colours. */
    static eng::TouchScroll* touch_scroll(eng::Node& parent, eng::Rect2 rect);

    // ---- textures -------------------------------------------------------------------------
    /** Where tex() loads from: a new source starts a new cache (the old ids belong to the old store). */
    static void use_textures(eng::TextureCache* cache, const eng::Resources& resources);
    /** The picture at a resource path, or an invalid texture; answered from the cache after the first ask.
     *  A path built from a server or document id must come from Resources::guarded_path. */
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
