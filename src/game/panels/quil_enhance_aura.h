#pragma once
// The animated border of an enhanced item: rings along the rounded edge of its cell and lights
// that run around it, one lap every 4 s, pulsing twice a lap. Its owner sizes it over the cell;
// it ignores the pointer and redraws every frame. Smaller than 12 px either way it draws nothing.
//
// The path is the rounded rectangle walked clockwise from the left end of its top edge (y down),
// of length L = 2·(w + h − 4ρ) + 2πρ; distances along it wrap into [0, L).
#include <vector>

#include "engine/ui/control.h"

class QuilEnhanceAura : public eng::Control {
public:
    static constexpr float MIN_SIZE = 12.0f;       /**< px, either way */
    static constexpr float OUTER_INSET = 1.5f;     /**< px from the control's edge to the outer path */
    static constexpr float RING_STEP = 3.6f;       /**< px between rings */
    static constexpr float MIN_RING = 8.0f;        /**< px; a smaller ring and those inside it are not drawn */
    static constexpr int TRAIL_SEGMENTS = 14;
    static constexpr int MAX_COUNT = 8;            /**< rings and lights at most */
    static constexpr double LAPS_PER_SECOND = 0.25;

    /** phase: the start of _t in [0, 1) (the host draws it at random so cells move apart). */
    QuilEnhanceAura(int tier, eng::Color col, int rings = 1, int points = 1, float corner_radius = 8.0f,
                    double phase = 0.0);

    int tier;             /**< aura tier; 0 draws nothing */
    int rings;            /**< concentric outlines */
    int points;           /**< running lights */
    eng::Color col;
    float corner_radius;  /**< px */
    double phase() const { return _t; }

    static float path_length(eng::Vec2 size, float radius);
    /** The point at distance d along the path of rect r with corner radius radius. */
    static eng::Vec2 point_at(eng::Rect2 r, float radius, float d);
    /** Segments of an outline of that length: max(24, L / 4). */
    static int outline_segments(float length);
    /** Length of each light's trail: 0.2 L for one light, 0.15 L for two, 0.11 L for more. */
    static float trail_length(int points, float length);

protected:
    void process(double dt) override;
    void draw(eng::Canvas& canvas) override;

private:
    void outline(eng::Canvas& c, eng::Rect2 r, float radius, eng::Color color, float width);
    void light(eng::Canvas& c, eng::Rect2 outer, float radius, float head, float trail, float pulse);

    double _t;                     /**< laps run, fraction kept in [0, 1) */
    std::vector<eng::Vec2> _pts;   /**< outline points, reused every frame */
};
