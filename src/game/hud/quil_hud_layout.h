#pragma once
// Where the HUD's widgets go, as pure functions of the HUD's size, so the rules can be checked
// without building a HUD. QuilHud::_layout applies them.
#include <array>

#include "engine/core/math.h"

/** One button of the combat cluster: a square of its diameter around M + offset, where M is the
 *  main button's centre; taps count inside the square grown by the margin. */
struct QuilClusterSpot {
    float diameter;
    eng::Vec2 offset;
    float tap_margin;
};

struct QuilClusterPlacement {
    std::array<eng::Rect2, 4> slots;  /**< slot 0 is the main button */
    eng::Rect2 page, auto_btn, hp, mp, mount, dodge;
    eng::Vec2 joystick;               /**< the joystick's top-left corner */
};

class QuilHudLayout {
public:
    QuilHudLayout() = delete;

    static constexpr eng::Vec2 BASE{1280.0f, 720.0f};
    /** The main button's centre lies this far in from the bottom-right corner. */
    static constexpr eng::Vec2 MAIN_INSET{92.0f, 104.0f};
    static constexpr std::array<QuilClusterSpot, 4> SLOTS{{
        {124.0f, {0.0f, 0.0f}, 6.0f},
        {82.0f, {-128.0f, -6.0f}, 6.0f},
        {82.0f, {-96.0f, -96.0f}, 6.0f},
        {82.0f, {-6.0f, -128.0f}, 6.0f},
    }};
    static constexpr QuilClusterSpot PAGE{56.0f, {-178.0f, -94.0f}, 6.0f};
    static constexpr QuilClusterSpot AUTO{66.0f, {-214.0f, -158.0f}, 6.0f};
    static constexpr QuilClusterSpot HP{60.0f, {-292.0f, -30.0f}, 6.0f};
    static constexpr QuilClusterSpot MP{60.0f, {-292.0f, -112.0f}, 6.0f};
    static constexpr QuilClusterSpot MOUNT{66.0f, {-292.0f, -196.0f}, 0.0f};  /**< an ordinary button */
    static constexpr QuilClusterSpot DODGE{76.0f, {-222.0f, 48.0f}, 8.0f};
    /** The joystick's top-left is (JOY_X, h - JOY_FROM_BOTTOM). */
    static constexpr float JOY_X = 85.0f;
    static constexpr float JOY_FROM_BOTTOM = 305.0f;

    static constexpr float GRID_GAP = 40.0f;           /**< grid top below the toggle's top */
    static constexpr float CLUSTER_TOP_PC = 160.0f;    /**< from the bottom: hotbar and key hint */
    static constexpr float CLUSTER_TOP_TOUCH = 345.0f; /**< from the bottom: the combat cluster */
    static constexpr float MIN_GRID_H = 72.0f;         /**< px the grid keeps at least */

    /** The size laid out for: the viewport, or the base canvas when it is under 100 px wide. */
    static eng::Vec2 layout_size(eng::Vec2 viewport);
    static eng::Vec2 main_centre(eng::Vec2 size);
    static eng::Rect2 square(const QuilClusterSpot& spot, eng::Vec2 main_centre);
    static QuilClusterPlacement cluster(eng::Vec2 size);
    /** The menu grid's scale: it shrinks rather than cover the cluster or the hotbar. */
    static float grid_scale(eng::Vec2 size, float grid_top, bool is_pc);
    /** Left edge of the objective strip: centred, kept right of the status hub and left of the minimap. */
    static float objective_x(float width, float strip_width);
    /** Left edge of the dialogue box: centred, clamped to 238..max(238, width - 998). */
    static float dialogue_x(float width, float box_width);
};
