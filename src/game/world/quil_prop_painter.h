#pragma once
// How a prop is drawn around its foot point (y up is negative): its picture from the packaged
// props when one exists, with a ground shadow, a gentle sway for plants, a stone planter where it
// stands on stone, and the glow of lanterns and crystals; else the drawn shapes of its kind, and a
// plain green disc for a kind without any. The campfire is always drawn, flames and all.
//
// Members by file:
//   quil_prop_painter.cpp  _draw_prop, the picture lookup, the drawn shapes
//   quil_prop_planter.cpp  the planter's size, back and front halves, _ellipse_pts
//   quil_campfire.cpp      _draw_campfire
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {
class Canvas;
}

class QuilPropPainter {
public:
    /** Draws one prop of height h (px) at the origin; t is the world's animation clock, s. */
    void _draw_prop(eng::Canvas& c, std::string_view kind, float h, float phase, bool planter, double t);
    /** The picture of a kind: the kind, "prop_" + kind, then its alias, under assets/td/props/;
     *  answered from _prop_tex_cache after the first ask, none included. */
    eng::Texture _prop_tex(std::string_view kind);
    /** The drawn shapes of a kind without a picture (the green disc for unknown kinds). */
    static void _draw_shapes(eng::Canvas& c, std::string_view kind, float h);

    /** Trees: a taller planter, a deeper crop of the picture in one. */
    static bool is_tree(std::string_view kind);
    /** The sway angle of a swaying plant's picture, radians (0 for others). */
    static float sway_angle(std::string_view kind, float phase, double t);

    // ---- planter (quil_prop_planter.cpp) ------------------------------------------------------
    static eng::Vec2 _planter_size(std::string_view kind, float h);
    static void _draw_planter(eng::Canvas& c, std::string_view kind, float h);
    static void _draw_planter_front(eng::Canvas& c, std::string_view kind, float h);
    /** 32 points at angles 2π i / 32 from +x: (rx cos a, ry sin a + cy). */
    static std::array<eng::Vec2, 32> _ellipse_pts(float rx, float ry, float cy);

    // ---- campfire (quil_campfire.cpp) ---------------------------------------------------------
    static void _draw_campfire(eng::Canvas& c, float h, float phase, double t);

private:
    struct KindHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, eng::Texture, KindHash, std::equal_to<>> _prop_tex_cache;
};
