/*
 * Shows one line of text, centred when it fits and otherwise running as an endless loop of two
 * copies. set_text resets the run and measures the width; is_scrolling compares that width with
 * the strip, and both process and draw branch on it. process alternates between using up the pause
 * and advancing the offset, which draw turns into positions.
 */
#include "game/hud/quil_map_name_marquee.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "game/ui/quil_style.h"

namespace {

constexpr eng::Color SHADOW{0.0f, 0.0f, 0.0f, 0.65f};

}  // namespace

QuilMapNameMarquee::QuilMapNameMarquee() : eng::Control("map_name") {
    set_pointer_filter(eng::PointerFilter::Ignore);
    // Copies partly past an edge are cut there, which the running name relies on.
    set_clip_contents(eng::Clip::On);
}

void QuilMapNameMarquee::set_text(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    _offset = 0.0f;
    _pause = PAUSE;
    measure();
    queue_redraw();
}

// A strip 160 px wide leaves 160 - 18 = 142 px; a wider name runs.
bool QuilMapNameMarquee::is_scrolling() const { return _text_w > size().x - 2.0f * PAD; }

void QuilMapNameMarquee::enter_tree() {
    eng::Control::enter_tree();
    measure();  // a name set before the strip had its fonts
}

void QuilMapNameMarquee::measure() {
    _text_w = _text.empty() ? 0.0f : measure_text(font(QuilStyle::BOLD_ROLE, FONT_SIZE), _text);
}

void QuilMapNameMarquee::process(double dt) {
    if (!(dt > 0.0) || !is_scrolling() || !is_visible_in_tree()) return;
    if (_pause > 0.0) {
        _pause -= dt;
        if (_pause > 0.0) return;
        // With 0.010 s of pause left and a 0.016 s frame, 0.006 s remain and the name moves 0.18
        // px.
        dt = -_pause;  // the part of the frame after the pause ended moves the name
        _pause = 0.0;
    }
    _offset += float(SPEED * dt);
    const float cycle = _text_w + GAP;
    if (_offset >= cycle) {
        // After one cycle the second copy stands where the first began, so stepping back by a
        // cycle is not visible; subtracting rather than zeroing keeps the overshoot.
        _offset -= cycle;
        _pause = PAUSE;
    }
    queue_redraw();
}

void QuilMapNameMarquee::draw(eng::Canvas& canvas) {
    if (_text.empty()) return;
    // The 0.36 drops the baseline below the middle so the letters look centred: a 22 px strip
    // gives 11 + 4.68, rounded to 16.
    const float baseline = std::round(size().y * 0.5f + 0.36f * FONT_SIZE);
    if (!is_scrolling()) {
        draw_copy(canvas, std::round((size().x - _text_w) * 0.5f), baseline);
        return;
    }
    const float first = PAD - _offset;
    draw_copy(canvas, first, baseline);
    draw_copy(canvas, first + _text_w + GAP, baseline);
}

void QuilMapNameMarquee::draw_copy(eng::Canvas& canvas, float x, float baseline) const {
    if (x + _text_w < 0.0f || x > size().x) return;  // wholly outside the strip
    const eng::Font f = font(QuilStyle::BOLD_ROLE, FONT_SIZE);
    canvas.text(f, {x + 1.0f, baseline + 1.0f}, _text, SHADOW);
    canvas.text(f, {x, baseline}, _text, QuilStyle::GOLD);
}
