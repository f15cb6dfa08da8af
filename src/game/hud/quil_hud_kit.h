#pragma once
// The HUD's own small builders over the style kit: round buttons, centred pictures and labels,
// nine-slice frames and the two kinds of bar. Never instanced, like QuilStyle. Each builder adds
// its widget to parent as the last child and returns it; a missing picture leaves its widget
// empty, silently.
//
// Clips split the renderer's batches, so these avoid them: a picture keeps its aspect inside its
// rectangle and needs none, and a small label clips only while its text is wider than its box.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/ui/quil_style.h"

namespace eng {
class Button;
class Canvas;
class Label;
class NineSlice;
class Node;
class ProgressBar;
class TextureRect;
}  // namespace eng

class QuilHudKit {
public:
    QuilHudKit() = delete;

    static constexpr float FRAME_MARGIN = 28.0f;        /**< px, default nine-slice margin */
    static constexpr float QUEST_FRAME_MARGIN = 18.0f;  /**< px, for QUEST_FRAME */
    static constexpr float BAR_FRAME_MARGIN = 14.0f;    /**< px, for bar frames */
    static constexpr std::string_view QUEST_FRAME = "assets/ui/hud_quest_panel.png";
    /** The normal face of a plain round button: translucent dark grey-green. */
    static constexpr eng::Color ROUND_FACE{0.1f, 0.12f, 0.1f, 0.52f};
    static constexpr eng::Color SLIM_BORDER{0.91f, 0.75f, 0.38f, 0.45f};

    /** A diameter-square style-kit button (text 17 px) whose faces are circles with a 1 px border. */
    static eng::Button* _round_btn(eng::Node& parent, std::string text, float diameter, std::function<void()> action,
                                   QuilStyle::Accent accent = QuilStyle::Accent::No);
    /** The packaged picture at path, kept to its aspect and centred in rect; the pointer goes through. */
    static eng::TextureRect* _icon_in(eng::Node& parent, std::string_view path, eng::Rect2 rect);
    /** A bold label centred both ways in rect; the pointer goes through. A text wider than rect
     *  is clipped and starts at the left edge instead. */
    static eng::Label* _small_label(eng::Node& parent, std::string text, eng::Rect2 rect, float size = 12.0f,
                                    eng::Color color = QuilStyle::INK);
    /** Sets a small label's text; clips it (and aligns it left) exactly while it is wider than the label. */
    static void set_small_text(eng::Label& label, std::string text);
    /** A nine-slice frame of the packaged picture at path over rect, margin px on every side. */
    static eng::NineSlice* _nine(eng::Node& parent, std::string_view path, eng::Rect2 rect,
                                 float margin = FRAME_MARGIN);
    /** A frame (margin 14) holding a trackless bar inset 5 px left and right, 4 px top and bottom,
     *  its fill rounded by half its height. Returns the bar; the frame is its parent and the bar
     *  follows the frame's size. */
    static eng::ProgressBar* _framed_bar(eng::Node& parent, eng::Rect2 rect, eng::Color fill,
                                         std::string_view frame_path);
    /** A bar on a black 0.55 track with a 1 px gold border, track and fill rounded by half the height. */
    static eng::ProgressBar* _slim_bar(eng::Node& parent, eng::Rect2 rect, eng::Color fill);

    /** A feathered circle outline without a seam, for the HUD's drawn widgets. */
    static void ring(eng::Canvas& canvas, eng::Vec2 centre, float radius, eng::Color color, float width);
};
