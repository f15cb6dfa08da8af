// What marks places on the ground: portals with their signboards, the route marker and the quest
// marks. Texts are measured when they change, never per frame.
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_ground_painter.h"
#include "game/world/quil_shapes.h"
#include "game/world/quil_world.h"

namespace {

constexpr float TITLE_SIZE = 20.0f, SUB_SIZE = 15.0f, ROUTE_SIZE = 18.0f, MARK_SIZE = 44.0f;
constexpr eng::Color PORTAL_GLOW{0.45f, 0.85f, 1.0f, 0.2f};
constexpr eng::Color PORTAL_RING{0.65f, 0.95f, 1.0f, 0.95f};
constexpr eng::Color PORTAL_ARC{1.0f, 0.85f, 0.45f, 0.95f};
constexpr eng::Color POST{0.32f, 0.2f, 0.1f, 0.95f};
constexpr eng::Color BOARD{0.1f, 0.06f, 0.03f, 0.82f};
constexpr eng::Color ROUTE{0.45f, 1.0f, 0.55f};
constexpr eng::Color ROUTE_LABEL{0.75f, 1.0f, 0.8f};
constexpr eng::Color MARK_GLOW{1.0f, 0.8f, 0.3f, 0.22f};
constexpr eng::Color MARK_RING{1.0f, 0.82f, 0.35f, 0.95f};
constexpr eng::Color MARK_FILL{1.0f, 0.82f, 0.3f};

// Null while the world is in no tree; the callers then draw with unmeasured widths and try again
// later.
eng::Gui* gui_of(const QuilWorld& w) { return w.tree() ? w.tree()->gui() : nullptr; }

float measure(eng::Gui* gui, float size, std::string_view text) {
    return gui ? gui->fonts().measure(gui->font(QuilStyle::BOLD_ROLE, size), text) : 0.0f;
}

/** A line of bold text centred on x with its baseline at y. */
void centred(eng::Canvas& c, float size, eng::Vec2 at, float width, std::string_view text, eng::Color col,
             float outline = 0.0f, eng::Color outline_col = {0, 0, 0, 1}) {
    // The canvas takes the left end of the line, so half the width is taken off. The width is
    // passed in to spare measuring in each frame; a width of 0 starts the text at the centre.
    c.text(QuilStyle::font_bold(size), {at.x - width * 0.5f, at.y}, text, col, outline, outline_col);
}

eng::Vec2 point_of(const eng::Json& rec) { return {eng::read_float(rec, "x", 0.0f), eng::read_float(rec, "y", 0.0f)}; }

}  // namespace

eng::Color QuilGroundPainter::tone_color(std::string_view tone) {
    if (tone == "safe") return {0.55f, 0.95f, 0.6f};
    if (tone == "locked") return {1.0f, 0.45f, 0.38f};
    if (tone == "weak") return {0.72f, 0.72f, 0.75f};
    return QuilStyle::GOLD;
}

// Makes the boards in portal order and then records what they were made for, which _draw_portals
// compares on the next frame.
void QuilGroundPainter::_layout_boards(const QuilWorld& w, eng::Gui* gui) {
    _boards.clear();
    for (const eng::Json& portal : w.portals) {
        QuilPortalSign sign = w.portal_sign(portal);
        Board b{point_of(portal), std::move(sign.title), std::move(sign.sub), tone_color(sign.tone)};
        // Measured from the board's own strings, as those of sign have just been moved out.
        b.title_w = measure(gui, TITLE_SIZE, b.title);
        b.sub_w = measure(gui, SUB_SIZE, b.sub);
        // Leaves 12 px on each side of the wider text: 90 and 120 px give a board of 144.
        b.width = std::max(b.title_w, b.sub_w) + 24.0f;
        _boards.push_back(std::move(b));
    }
    _boards_map = w.map_generation();
    _boards_level = w.player_level;
    // Without an interface the widths are 0 and each board is 24 px wide; this flag makes them be
    // laid out again once one appears.
    _boards_measured = gui != nullptr;
    ++_board_layouts;
}

void QuilGroundPainter::_draw_portals(const QuilWorld& w, eng::Canvas& c) {
    eng::Gui* gui = gui_of(w);
    // A portal edited in place changes none of these values and keeps its old board, so such a
    // change must come with a new map generation. While there is no interface the last test stays
    // false, which avoids a new layout in each frame.
    if (_boards_map != w.map_generation() || _boards_level != w.player_level || _boards.size() != w.portals.size() ||
        (!_boards_measured && gui)) {
        _layout_boards(w, gui);
    }
    const float pulse = float(1.0 + 0.08 * std::sin(3.0 * w._t));
    const float spin = float(1.5 * w._t);
    for (const Board& b : _boards) {
        const eng::Vec2 pp = b.pos;
        c.circle(pp, 44.0f * pulse, PORTAL_GLOW);
        QuilShapes::ring(c, pp, 40.0f * pulse, 40.0f * pulse, PORTAL_RING, 4.0f, 40);
        // The arc covers 252 degrees, and the gap left open is what makes the spin visible.
        c.arc(pp, 28.0f, spin, spin + 1.4f * eng::PI, 24, PORTAL_ARC, 4.0f, eng::Antialias::Yes);
        c.rect({pp.x - 3.0f, pp.y - 78.0f, 6.0f, 40.0f}, POST);
        // The board spans 132 to 76 px above the portal and the post starts at 78, so the board,
        // drawn later, covers the post's top 2 px.
        const eng::Rect2 board{pp.x - b.width * 0.5f, pp.y - 132.0f, b.width, 56.0f};
        c.rect(board, BOARD);
        c.rect(board, b.tone, eng::RectStyle::Outline, 2.5f);
        centred(c, TITLE_SIZE, {pp.x, pp.y - 106.0f}, b.title_w, b.title, QuilStyle::GOLD);
        centred(c, SUB_SIZE, {pp.x, pp.y - 84.0f}, b.sub_w, b.sub, b.tone);
    }
}

void QuilGroundPainter::_draw_route_marker(const QuilWorld& w, eng::Canvas& c) {
    const eng::Vec2 m = w.path_marker;
    // An x of -90000 or less means there is no marker. The negated comparison also catches NaN.
    if (!(m.x > -90000.0f) || !std::isfinite(m.x) || !std::isfinite(m.y)) return;
    const double t = w._t;
    const float pulse = float(1.0 + 0.15 * std::sin(5.0 * t));
    // Pulse and bob share one sine, so the arrow is lowest when the ring is largest: its tip is
    // then 40 px above the point and the ring reaches 34.5, so they never meet.
    const float bob = float(8.0 * std::sin(5.0 * t));
    c.circle(m, 34.0f * pulse, ROUTE.with_alpha(0.2f));
    QuilShapes::ring(c, m, 30.0f * pulse, 30.0f * pulse, ROUTE.with_alpha(0.95f), 4.0f, 36);
    const eng::Vec2 arrow[3] = {m + eng::Vec2{-16, -78 + bob}, m + eng::Vec2{16, -78 + bob}, m + eng::Vec2{0, -48 + bob}};
    c.convex_polygon(arrow, ROUTE.with_alpha(0.95f));
    const std::string& label = w.path_marker_label;
    if (label.empty()) return;
    eng::Gui* gui = gui_of(w);
    // Measured again only for a new text. Without an interface the width stays at -1, so each
    // frame tries again until one is there.
    if (_route_label_w < 0 || label != _route_label) {
        _route_label = label;
        _route_label_w = gui ? measure(gui, ROUTE_SIZE, label) : -1.0f;
    }
    // The clamp keeps the -1 that stands for "not measured" from being used as a width.
    centred(c, ROUTE_SIZE, m + eng::Vec2{0, -88 + bob}, std::max(_route_label_w, 0.0f), label, ROUTE_LABEL);
}

void QuilGroundPainter::_draw_quest_marks(const QuilWorld& w, eng::Canvas& c) {
    if (w.quest_spots.empty()) return;
    // Text and size are fixed, so one successful measurement serves for good.
    if (_mark_w < 0) {
        eng::Gui* gui = gui_of(w);
        if (gui) _mark_w = measure(gui, MARK_SIZE, "!");
    }
    // One value for all spots, so the marks bob together.
    const float bob = float(7.0 * std::sin(4.0 * w._t));
    for (const eng::Json& spot : w.quest_spots) {
        if (!spot.is_object()) continue;
        const eng::Vec2 p = point_of(spot);
        // A spot without finite coordinates is left out, and the others are still drawn.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        c.circle(p, 30.0f, MARK_GLOW);
        QuilShapes::ring(c, p, 26.0f, 26.0f, MARK_RING, 3.0f, 32);
        // The baseline moves between 59 and 45 px above the spot, clear of the ring's 26 px
        // radius.
        centred(c, MARK_SIZE, p + eng::Vec2{0, -52 + bob}, std::max(_mark_w, 0.0f), "!", MARK_FILL, 7.0f,
                {0, 0, 0, 0.85f});
    }
}
