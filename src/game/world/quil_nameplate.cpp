/*
 * Draws a character's plate from back to front: backing, title, then the hit-point bar. The text
 * work is kept apart: draw compares the actor's name, sub text and boss flag with copies from the
 * last layout and calls _layout only on a difference, or when a plate laid out without an
 * interface can now be measured. Colour, position and hit points are read afresh on each draw, so
 * changes to them need no new layout.
 */
#include "game/world/quil_nameplate.h"

#include <cmath>

#include "engine/core/utf8_text.h"
#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_actor.h"

namespace {

constexpr eng::Color BACKING{0.08f, 0.045f, 0.02f};
constexpr eng::Color BAR_BACK{0.05f, 0.03f, 0.02f};
constexpr eng::Color MONSTER_FILL{0.88f, 0.2f, 0.16f};
constexpr eng::Color OTHER_FILL{0.35f, 0.85f, 0.4f};

eng::Gui* gui_of(const QuilActor& a) { return a.tree() ? a.tree()->gui() : nullptr; }

float measure(eng::Gui* gui, float size, const std::string& text) {
    if (!gui) return 0.0f;
    return gui->fonts().measure(gui->font(QuilStyle::BOLD_ROLE, size), text);
}

/** hp / hp_max in 0..1; anything not a number counts as empty. */
float fill_fraction(double hp, double hp_max) {
    // A zero hp_max gives infinity or NaN here: 5 / 0 counts as full, 0 / 0 as empty.
    const double f = hp / hp_max;
    return std::isfinite(f) ? float(eng::clamp(f, 0.0, 1.0)) : (f > 0 ? 1.0f : 0.0f);
}

}  // namespace

eng::Color QuilNameplate::title_color(const QuilActor& a) {
    if (a.pk) return {1.0f, 0.45f, 0.4f};
    if (a.kind == "monster") return a.is_boss ? eng::Color{1.0f, 0.55f, 0.25f} : eng::Color{1.0f, 0.72f, 0.62f};
    if (a.kind == "npc") return {0.75f, 0.95f, 0.8f};
    return {1.0f, 0.94f, 0.82f};
}

void QuilNameplate::_layout(const QuilActor& a) {
    // The uncut name is kept because draw compares it with the actor's; comparing a cut one would
    // force a layout on every frame.
    _for_name = a.name_text();
    _for_sub = a.sub_text;
    _for_boss = a.is_boss;
    _title = _for_name;
    if (!_for_sub.empty()) _title.append(" · ").append(_for_sub);
    // A name of megabytes from the server must not be laid out and drawn every frame.
    if (eng::utf8::length(_title) > MAX_TITLE_CHARS) {
        _title.resize(eng::utf8::prefix(_title, MAX_TITLE_CHARS).size());
        _title.append("…");
    }
    eng::Gui* gui = gui_of(a);
    _measured = gui != nullptr;
    _size = a.is_boss ? 20.0f : 17.0f;
    _width = measure(gui, _size, _title);
    // The size steps from 17, or 20 for a boss, down to 13 at the lowest, where a title may still
    // be too wide. Without an interface the width is 0 and the loop does not run.
    while (_width > MAX_TITLE_W && _size > MIN_SIZE) {
        _size -= 1.0f;
        _width = measure(gui, _size, _title);
    }
    ++_layouts;
}

void QuilNameplate::draw(const QuilActor& a, eng::Canvas& c, double alpha, double hover) {
    if (a.name_text().empty()) return;
    const bool stale = _layouts == 0 || a.name_text() != _for_name || a.sub_text != _for_sub ||
                       a.is_boss != _for_boss || (!_measured && gui_of(a));
    if (stale) _layout(a);
    const float al = float(alpha);
    const eng::Vec2 kb = a.knockback_offset() * 0.6f;
    const float baseline = float(-a.target_h - hover - 14.0) + kb.y;
    const float left = kb.x - _width * 0.5f;
    // At size 17 the backing runs from 20 px above the baseline to 5 below, which leaves 1 px
    // before the bar at +6.
    c.rect({left - 6.0f, baseline - (_size + 3.0f), _width + 12.0f, _size + 8.0f}, BACKING.with_alpha(0.55f * al));
    c.text(QuilStyle::font_bold(_size), {left, baseline}, _title, title_color(a).with_alpha(al), 5.0f,
           {0, 0, 0, 0.85f * al});
    if ((a.kind == "player" || a.kind == "monster") && a.hp_max() > 0) _draw_bar(a, c, al, {kb.x, baseline + 6.0f});
}

void QuilNameplate::_draw_bar(const QuilActor& a, eng::Canvas& c, float alpha, eng::Vec2 top_centre) const {
    const float w = a.is_boss ? 130.0f : 76.0f;
    const float left = top_centre.x - w * 0.5f;
    c.rect({left, top_centre.y, w, 7.0f}, BAR_BACK.with_alpha(0.85f * alpha));
    const float frac = fill_fraction(a.hp(), a.hp_max());
    if (frac <= 0.0f) return;
    eng::Color fill = a.kind == "monster" ? MONSTER_FILL : OTHER_FILL;
    if (frac < 0.25f && !a.dead()) {
        // q pulses between 0.3 and 1; red stays full, so the bar flickers between yellow and red.
        const float q = 0.65f + 0.35f * std::sin(10.0f * float(a._t));
        fill = {1.0f, 0.85f * q, 0.25f * q};
    }
    // A 1 px rim of the dark bar stays visible: a boss at half health fills 64 of the inner 128
    // px.
    c.rect({left + 1.0f, top_centre.y + 1.0f, (w - 2.0f) * frac, 5.0f}, fill.with_alpha(alpha));
}
