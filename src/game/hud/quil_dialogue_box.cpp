/*
 * Lays out the dialogue box and types a line into it. show_line stores the line's length and
 * restarts the clock, step turns elapsed time into a count, and show_count applies that count to
 * both label and portrait. build must come before any of these, since they use the child pointers
 * unchecked.
 */
#include "game/hud/quil_dialogue_box.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/utf8_text.h"
#include "game/defs/quil_defs.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/nine_slice.h"
#include "game/hud/quil_dialogue_portrait.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float TEXT_X = 170.0f;
// 760 - 170 - 18 = 572, shared by the rule and the text so both end at the same right margin.
constexpr float TEXT_W = QuilDialogueBox::SIZE.x - TEXT_X - 18.0f;

}  // namespace

QuilDialogueBox::QuilDialogueBox() : eng::Control("dialogue_box") { set_size(SIZE); }

void QuilDialogueBox::build(std::function<void()> on_next) {
    QuilHudKit::_nine(*this, QuilHudKit::QUEST_FRAME, local_rect(), QuilHudKit::QUEST_FRAME_MARGIN);
    _dialogue_portrait = make_child<QuilDialoguePortrait>();
    _dialogue_portrait->set_rect({14, 10, 144, SIZE.y - 20});
    _title_l = QuilStyle::label(*this, {}, 22.0f, QuilStyle::GOLD, {TEXT_X, 12});
    _title_l->set_font(QuilStyle::TITLE_ROLE, 22.0f);
    QuilStyle::header_rule(*this, {TEXT_X, 48, TEXT_W, 2});
    _text_l = QuilStyle::label(*this, {}, 17.0f, QuilStyle::INK, {TEXT_X, 58}, QuilStyle::Bold::No,
                               eng::HAlign::Left, eng::Wrap::Word);
    _text_l->set_size({TEXT_W, 84});
    _text_l->set_max_lines(3);
    _next_btn = QuilStyle::button(*this, "Tiếp ▸", {SIZE.x - 18 - 124, SIZE.y - 14 - 38, 124, 38}, std::move(on_next),
                                  17.0f, QuilStyle::Accent::Yes);
    _next_btn->set_name("dialogue_next");
    hide();
}

void QuilDialogueBox::show_line(std::string_view speaker, std::string_view text) {
    _title_l->set_text(QuilDefs::npc_title(speaker));
    _dialogue_portrait->choose(speaker);
    _text_l->set_text(std::string(text));
    // The length must be set before show_count(0), which compares against it. An empty line
    // therefore counts as whole at once, and the portrait does not talk.
    _length = eng::utf8::length(text);
    _elapsed = 0.0;
    show_count(0);
    show();
}

void QuilDialogueBox::step(double dt) {
    if (!visible() || !typing() || !std::isfinite(dt)) return;
    _elapsed += dt;
    // From the elapsed time, not summed per frame, so no rounding is lost over a long line.
    const double n = std::floor(_elapsed * TYPE_SPEED + 1e-6);
    // Compared as double before the cast, so a huge elapsed time cannot overflow the conversion; a
    // negative count becomes 0.
    show_count(n >= double(_length) ? _length : size_t(std::max(0.0, n)));
}

void QuilDialogueBox::finish_typing() { show_count(_length); }

void QuilDialogueBox::close() {
    hide();
    _dialogue_portrait->set_talking(false);
}

void QuilDialogueBox::show_count(size_t n) {
    _shown = n;
    // -1 lifts the label's limit once the line is whole.
    _text_l->set_visible_chars(n >= _length ? -1 : int(std::min<size_t>(n, INT_MAX)));
    _dialogue_portrait->set_talking(n < _length);
}
