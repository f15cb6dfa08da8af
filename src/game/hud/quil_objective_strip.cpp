/*
 * Shows the current objective after a fixed prefix in a framed strip, sized to one or two lines.
 * build must run first, since set_text writes to the label it makes. set_text stores the measured
 * width but leaves the size alone; fit combines that width with the viewport's. The owner
 * therefore calls fit after a new text as well as after the viewport changes.
 */
#include "game/hud/quil_objective_strip.h"

#include <algorithm>
#include <string>

#include "engine/render/font_library.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/nine_slice.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

constexpr std::string_view PREFIX = "Mục tiêu: ";
constexpr float TEXT_PAD = 28.0f;   /**< px the strip is wider than its text */
constexpr float MAX_W = 600.0f;
constexpr float SIDE_ROOM = 660.0f; /**< px the status hub and the minimap keep */
constexpr float MIN_ROOM = 300.0f;
constexpr float TINY_ROOM = 520.0f; /**< the room of a viewport 100 px wide or less */

}  // namespace

eng::Vec2 QuilObjectiveStrip::size_for(float text_w, float viewport_w) {
    // A viewport of 1280 px leaves 620, so MAX_W caps the strip at 600; 1100 leaves 440; 800 would
    // leave 140 and gets 300.
    const float room = viewport_w <= 100.0f ? TINY_ROOM : std::max(viewport_w - SIDE_ROOM, MIN_ROOM);
    float w = text_w + TEXT_PAD;
    // The one-line width is the least, and a short text gets it without regard to the room.
    if (w < ONE_LINE.x) w = ONE_LINE.x;
    else w = std::min(w, std::min(MAX_W, room));
    // The text stays on one line only if it fits between both insets at the final width; a strip
    // cut down by the room turns to two.
    return {w, text_w <= w - 2 * TEXT_INSET ? ONE_LINE.y : TWO_LINES_H};
}

QuilObjectiveStrip::QuilObjectiveStrip() : eng::Control("objective_strip") { set_size(ONE_LINE); }

void QuilObjectiveStrip::build() {
    eng::NineSlice* frame =
        QuilHudKit::_nine(*this, QuilHudKit::QUEST_FRAME, local_rect(), QuilHudKit::QUEST_FRAME_MARGIN);
    frame->set_anchors_preset(eng::LayoutPreset::FullRect);
    _text_l = QuilStyle::label(*this, std::string(PREFIX), FONT_SIZE, QuilStyle::INK, {}, QuilStyle::Bold::Yes,
                               eng::HAlign::Center, eng::Wrap::Word);
    _text_l->set_align(eng::HAlign::Center, eng::VAlign::Center);
    _text_l->set_max_lines(2);
    _text_l->set_anchors_preset(eng::LayoutPreset::FullRect);
    _text_l->set_offset(eng::Side::Left, TEXT_INSET);
    _text_l->set_offset(eng::Side::Right, -TEXT_INSET);
    // Stays hidden until a text that isn't empty arrives.
    hide();
}

void QuilObjectiveStrip::set_text(std::string_view objective) {
    if (objective.empty()) {
        hide();
        return;
    }
    std::string text(PREFIX);
    text += objective;
    eng::Gui* g = gui();
    // Measures prefix and objective together in the label's bold font; without a Gui the width
    // counts as 0. This must precede the move below, which gives the string away.
    _text_w = g ? g->fonts().measure(g->font(QuilStyle::BOLD_ROLE, FONT_SIZE), text) : 0.0f;
    _text_l->set_text(std::move(text));
    show();
}

void QuilObjectiveStrip::fit(float viewport_w) { set_size(size_for(_text_w, viewport_w)); }
