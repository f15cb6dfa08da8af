/*
 * Paints the border from a single lap fraction, _t, which process() advances and draw() turns into
 * both the pulse and the places of the lights. Rings and lights take their points from point_at(),
 * which maps a distance to a place on the rounded rectangle, with path_length() as the scale of
 * those distances. path_length() needs a radius already fitted to the rectangle, while point_at()
 * fits it itself; if the two disagreed, outlines and laps would not close.
 */
#include "game/panels/quil_enhance_aura.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace {

constexpr eng::Color WHITE{1, 1, 1, 1};

eng::Rect2 inset(eng::Rect2 r, float m) { return {r.x + m, r.y + m, r.w - 2 * m, r.h - 2 * m}; }

/** A corner radius the rectangle can hold. */
float fitted(eng::Rect2 r, float radius) { return std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f); }

}  // namespace

// A non-finite phase would leave _t NaN for good, so it becomes 0; a finite one keeps its
// fraction, 2.75 giving 0.75.
QuilEnhanceAura::QuilEnhanceAura(int tier_, eng::Color col_, int rings_, int points_, float corner_radius_,
                                 double phase)
    : eng::Control("enhance_aura"),
      tier(tier_),
      rings(std::clamp(rings_, 0, MAX_COUNT)),
      points(std::clamp(points_, 0, MAX_COUNT)),
      col(col_),
      corner_radius(std::isfinite(corner_radius_) ? corner_radius_ : 8.0f),
      _t(std::isfinite(phase) ? phase - std::floor(phase) : 0.0) {
    set_pointer_filter(eng::PointerFilter::Ignore);
    // Enough for a 2048 px outline at one point per 4 px; a longer one makes the vector grow.
    _pts.reserve(512);
}

float QuilEnhanceAura::path_length(eng::Vec2 size, float radius) {
    return 2.0f * (size.x + size.y - 4.0f * radius) + eng::TAU * radius;
}

// Subtracts the lengths of the sides and quarter arcs in path order until d falls inside one. For
// a 45 px square with radius 6.5, a side is 32 and an arc about 10.2, so d = 37.1 is halfway round
// the top-right corner.
eng::Vec2 QuilEnhanceAura::point_at(eng::Rect2 r, float radius, float d) {
    const float rho = fitted(r, radius);
    const float len = path_length(r.size(), rho);
    // The negated test also catches a NaN length.
    if (!(len > 0.0f) || !std::isfinite(d)) return r.position();
    d = std::fmod(d, len);
    // fmod keeps the sign, and light() passes head - trail, which is negative just after a lap
    // starts.
    if (d < 0.0f) d += len;
    const float across = r.w - 2 * rho, down = r.h - 2 * rho, quarter = eng::PI * rho * 0.5f;
    auto corner = [&](eng::Vec2 c, float from_deg, float t) {
        const float a = (from_deg + 90.0f * t) * eng::PI / 180.0f;
        return c + eng::Vec2{std::cos(a), std::sin(a)} * rho;
    };
    // Square corners have arcs of length 0; this avoids dividing by it.
    auto q = [&](float t) { return quarter > 0.0f ? t / quarter : 0.0f; };
    const float l = r.x, t = r.y, rt = r.x + r.w, b = r.y + r.h;
    if (d < across) return {l + rho + d, t};
    if ((d -= across) < quarter) return corner({rt - rho, t + rho}, -90.0f, q(d));
    if ((d -= quarter) < down) return {rt, t + rho + d};
    if ((d -= down) < quarter) return corner({rt - rho, b - rho}, 0.0f, q(d));
    if ((d -= quarter) < across) return {rt - rho - d, b};
    if ((d -= across) < quarter) return corner({l + rho, b - rho}, 90.0f, q(d));
    if ((d -= quarter) < down) return {l, b - rho - d};
    d -= down;
    // Rounding can leave d just past the last arc; the min holds it at the path's start.
    return corner({l + rho, t + rho}, 180.0f, q(std::min(d, quarter)));
}

int QuilEnhanceAura::outline_segments(float length) {
    return std::max(24, int(std::clamp(length / 4.0f, 0.0f, 4096.0f)));
}

float QuilEnhanceAura::trail_length(int points_, float length) {
    return length * (points_ <= 1 ? 0.2f : points_ == 2 ? 0.15f : 0.11f);
}

void QuilEnhanceAura::process(double dt) {
    _t += LAPS_PER_SECOND * dt;
    _t -= std::floor(_t);
    queue_redraw();
}

void QuilEnhanceAura::draw(eng::Canvas& c) {
    if (tier <= 0 || size().x < MIN_SIZE || size().y < MIN_SIZE) return;
    // Two whole sine periods per lap, so the pulse does not jump when _t wraps.
    const float pulse = 0.5f + 0.5f * float(std::sin(eng::TAU * 2.0 * _t));
    const eng::Rect2 outer = inset(local_rect(), OUTER_INSET);
    const float r0 = std::max(2.0f, corner_radius - OUTER_INSET);
    for (int k = 0; k < rings; ++k) {
        const eng::Rect2 ring = inset(outer, RING_STEP * float(k));
        // Later rings are smaller still, so the loop can end here.
        if (ring.w < MIN_RING || ring.h < MIN_RING) break;
        const float alpha = (0.85f - 0.22f * float(k)) * (0.8f + 0.2f * pulse);
        outline(c, ring, std::max(2.0f, r0 - RING_STEP * float(k)), col.with_alpha(alpha), k == 0 ? 3.2f : 1.8f);
    }
    const float len = path_length(outer.size(), fitted(outer, r0));
    const float trail = trail_length(points, len);
    for (int j = 0; j < points; ++j) {
        // Spaces the lights evenly: with three and _t = 0.8 they stand at 0.8, 0.133 and 0.467 of
        // the lap.
        double lap = _t + double(j) / double(points);
        lap -= std::floor(lap);
        light(c, outer, r0, float(lap) * len, trail, pulse);
    }
}

void QuilEnhanceAura::outline(eng::Canvas& c, eng::Rect2 r, float radius, eng::Color color, float width) {
    const float len = path_length(r.size(), fitted(r, radius));
    const int n = outline_segments(len);
    _pts.clear();
    // Stops short of len, which is the first point again; the closed path draws that last segment.
    for (int i = 0; i < n; ++i) _pts.push_back(point_at(r, radius, len * float(i) / float(n)));
    c.polyline(_pts, color, width, eng::Antialias::Yes, eng::PathEnd::Closed);
}

void QuilEnhanceAura::light(eng::Canvas& c, eng::Rect2 outer, float radius, float head, float trail, float pulse) {
    const float step = trail / float(TRAIL_SEGMENTS);
    eng::Vec2 from = point_at(outer, radius, head - trail);
    for (int s = 1; s <= TRAIL_SEGMENTS; ++s) {
        const float k = float(s) / float(TRAIL_SEGMENTS);
        const eng::Vec2 to = point_at(outer, radius, head - trail + step * float(s));
        c.line(from, to, col.with_alpha(0.08f + 0.8f * k * k), 1.6f + 2.2f * k, eng::Antialias::Yes);
        from = to;
    }
    // After the loop, from is the head of the trail, so the circles cover its bright end.
    c.circle(from, 5.2f, col.with_alpha(0.35f + 0.2f * pulse));
    c.circle(from, 3.1f, col.lerp(WHITE, 0.45f).with_alpha(0.98f));
    c.circle(from, 1.5f, WHITE.with_alpha(0.98f));
}
