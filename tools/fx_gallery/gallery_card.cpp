/*
 * Draws a table of labelled samples into a fixed 1280 by 720 canvas and reads the frame back as an
 * image. Each table entry pairs a label with a callable that draws around a given point; one scene
 * node walks the table row by row and hands each entry the middle of its cell. render_card builds
 * a scene for that node which lasts for the one call, and defines the fonts before drawing because
 * the labels need them.
 */
#include "gallery_card.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_toolkit.h"
#include "game/ui/quil_style.h"

namespace fx_gallery {

namespace {

using eng::Canvas;
using eng::Color;
using eng::Vec2;
using namespace quil_fx;

constexpr Vec2 CANVAS{1280, 720};
// Sixteen cells for the fourteen entries, so the last two stay blank. A seventeenth entry would
// start at y = 720, below the canvas, unless ROWS grows with it.
constexpr int COLS = 4, ROWS = 4;
const Color GOLD{1.0f, 0.82f, 0.36f}, SKY{0.45f, 0.75f, 1.0f}, ROSE{1.0f, 0.55f, 0.7f};

struct Entry {
    const char* label;
    std::function<void(Canvas&, Vec2)> draw;  /**< at the cell's centre */
};

std::vector<Entry> entries() {
    return {
        {"_filled_ellipse", [](Canvas& c, Vec2 o) { _filled_ellipse(c, o, 100, 36, SKY.with_alpha(0.8f)); }},
        {"_glow_line", [](Canvas& c, Vec2 o) {
             Points<7> zig;
             // x runs from -120 to 120 in steps of 40, which fits a cell 320 wide; y swings 30 to
             // either side of the centre.
             for (int i = 0; i < 7; ++i) zig.push(o + Vec2{-120.0f + 40.0f * i, i % 2 ? -30.0f : 30.0f});
             _glow_line(c, zig.view(), GOLD, 5, 1);
         }},
        {"_glow_dot", [](Canvas& c, Vec2 o) { _glow_dot(c, o, 16, SKY, 1); }},
        {"_motes", [](Canvas& c, Vec2 o) { _motes(c, o + Vec2{0, 40}, 0.4, GOLD, 18, 110, 70, 3.3, 1); }},
        {"_rune 0 1 2 3", [](Canvas& c, Vec2 o) {
             // The offsets -105, -35, 35 and 105 keep the four runes centred on the cell.
             for (int v = 0; v < 4; ++v) _rune(c, o + Vec2{-105.0f + 70.0f * v, 0}, 24, 0.0f, GOLD, 1, v);
         }},
        {"_trigram, BAGUA_PATTERNS", [](Canvas& c, Vec2 o) {
             for (int i = 0; i < 8; ++i) {
                 // Eighths of a turn: i = 2 gives a quarter turn. The same angle places the
                 // trigram on the circle of radius 62 and is passed on to its drawing.
                 const float a = eng::TAU * float(i) / 8.0f;
                 _trigram(c, o + Vec2::from_angle(a) * 62.0f, a, 18, GOLD, 1, BAGUA_PATTERNS[size_t(i)]);
             }
         }},
        {"_draw_taijitu", [](Canvas& c, Vec2 o) { _draw_taijitu(c, o, 62, 0.4f, 1); }},
        {"_draw_taijitu squash 0.36", [](Canvas& c, Vec2 o) { _draw_taijitu(c, o, 90, 0.9f, 1, 0.36f); }},
        {"_draw_petal", [](Canvas& c, Vec2 o) {
             for (int i = 0; i < 5; ++i) _draw_petal(c, o + Vec2{0, 50}, -2.4f + 0.4f * i, 100, 24, ROSE, GOLD, 1);
         }},
        {"_draw_petal solid", [](Canvas& c, Vec2 o) {
             for (int i = 0; i < 5; ++i)
                 _draw_petal(c, o + Vec2{0, 50}, -2.4f + 0.4f * i, 100, 24, ROSE, GOLD, 1, true);
         }},
        {"_draw_crescent", [](Canvas& c, Vec2 o) { _draw_crescent(c, o + Vec2{-30, 0}, 0.0f, 58, 18, SKY, 1); }},
        {"_draw_sword_sprite", [](Canvas& c, Vec2 o) { _draw_sword_sprite(c, o, -0.35f, 240, 1, SKY); }},
        {"_slash_lens", [](Canvas& c, Vec2 o) { _slash_lens(c, o, 0.3f, 250, 12, GOLD, 1); }},
        {"_slash_crescent", [](Canvas& c, Vec2 o) { _slash_crescent(c, o + Vec2{-50, 0}, 80, -1.2f, 1.2f, 8, GOLD, 1); }},
    };
}

class Card : public eng::Node {
public:
    Card() : eng::Node("card") {}

protected:
    // Paint order matters: the ground goes down first, then for each cell the outline, the sample
    // and last the label, so that a large sample cannot cover its own name.
    void draw(Canvas& c) override {
        const Vec2 cell{CANVAS.x / COLS, CANVAS.y / ROWS};
        c.rect({{}, CANVAS}, Color(0.06f, 0.07f, 0.09f));
        const std::vector<Entry> all = entries();
        for (size_t i = 0; i < all.size(); ++i) {
            // i / COLS is a whole-number division made before the cast, so it gives the row: entry
            // 5 is column 1, row 1, with its corner at (320, 180).
            const Vec2 corner{cell.x * float(i % COLS), cell.y * float(i / COLS)};
            c.rect({corner, cell}, Color(0.2f, 0.22f, 0.26f), eng::RectStyle::Outline);
            // The sample sits 10 px below the cell's middle to leave room for the label at the
            // top; entry 5 is drawn around (480, 280).
            all[i].draw(c, corner + cell * 0.5f + Vec2{0, 10});
            c.text(QuilStyle::font_bold(15), corner + Vec2{8, 20}, all[i].label, QuilStyle::INK);
        }
    }
};

}  // namespace

bool render_card(eng::GlRenderer& renderer, eng::FontLibrary& fonts, int w, int h, eng::Image& out) {
    eng::SceneTree tree;
    eng::Gui gui(tree, fonts);
    QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
    gui.font(QuilStyle::BOLD_ROLE, 15);  // resolves the role's file before drawing
    tree.root().make_child<Card>();
    const eng::Vec2 px{float(w), float(h)};
    // Fitting the fixed canvas into px lets the layout above keep its own units whatever w and h
    // are.
    renderer.render(tree.draw(eng::Viewport::fit(px, CANVAS)), px, {0, 0, 0, 1});
    return renderer.read_frame(out);
}

}  // namespace fx_gallery
