// The creatures' path (waypoints, Catmull–Rom samples, arc lengths) and their spine.
#include "game/fx/quil_fx_creature_flight.h"

#include <algorithm>
#include <cmath>

#include "game/fx/quil_fx_math.h"

namespace quil_fx {

namespace {

using eng::Vec2;

// The last valid sample index, 220, is also the number of steps across the flight, so neighbouring
// samples lie 3.15 / 220 ≈ 0.0143 s apart.
constexpr int LAST_SAMPLE = PATH_SAMPLES - 1;

// A fixed-capacity list with room for the first waypoint, MAX_TARGETS targets and the last. push
// does not check the room, so the target list must never hold more than MAX_TARGETS entries.
struct Waypoints {
    std::array<Vec2, MAX_WAYPOINTS> p{};
    std::array<double, MAX_WAYPOINTS> time{};  /**< s; not monotonic past the fourteenth target */
    int n = 0;

    void push(Vec2 at, double when) {
        p[size_t(n)] = at;
        time[size_t(n)] = when;
        ++n;
    }
};

Vec2 mean_of(std::span<const Vec2> pts) {
    double x = 0, y = 0;
    for (Vec2 q : pts) x += q.x, y += q.y;
    // An empty span divides by 1 and yields (0, 0) instead of NaN.
    const double n = double(std::max<size_t>(pts.size(), 1));
    return {float(x / n), float(y / n)};
}

Waypoints waypoints_of(const fx_record& e, const CreatureFlight& kind, Vec2 centre) {
    const float s = e.scale;
    Waypoints w;
    w.push(e.pos + Vec2{0, -kind.first_up * s}, FLIGHT_START);
    const std::span<const Vec2> targets = target_list(e);
    for (size_t i = 0; i < targets.size(); ++i)
        w.push(targets[i] + Vec2{0, -kind.target_up * s}, 0.9 + 0.2 * double(i));
    w.push(centre + Vec2{0, -kind.last_up * s}, FLIGHT_END);
    return w;
}

// Passes exactly through p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents, so
// consecutive segments join smoothly.
Vec2 catmull_rom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

/** The path at time tt: the segment it falls in, eased so the creature halts at each waypoint. */
Vec2 sample_at(const Waypoints& w, double tt) {
    // Stops at the first waypoint not yet reached, and at n − 2 at the latest so that seg + 1
    // stays valid. With targets at 0.9 and 1.1 s, tt = 1.0 lands in segment 1, halfway between
    // them.
    int seg = 0;
    while (seg < w.n - 2 && tt > w.time[size_t(seg + 1)]) ++seg;
    const double t0 = w.time[size_t(seg)], t1 = w.time[size_t(seg + 1)];
    // The floor of 0.001 keeps the division finite when two waypoint times coincide or run
    // backwards.
    const float u = float(smoothstep((tt - t0) / std::max(0.001, t1 - t0)));
    // Clamping repeats the first or last waypoint where the spline asks for a neighbour beyond the
    // ends.
    const auto at = [&](int i) { return w.p[size_t(std::clamp(i, 0, w.n - 1))]; };
    return catmull_rom(at(seg - 1), at(seg), at(seg + 1), at(seg + 2), u);
}

}  // namespace

// The values fill CreatureFlight by position, so its field order must not change without changing
// this line.
CreatureFlight beast_flight(int wt) { return {92, 62, 360, 0, wt == 3 ? 228.0f : 380.0f, 45, 7, 8, 9, 1.1f}; }

void creature_path(const fx_record& e, const CreatureFlight& kind, CreaturePath& out) {
    // The centre has to be known before the waypoints, because the last one hangs above it.
    out.centre = mean_of(target_list(e)) + Vec2{0, -kind.centre_up * e.scale};
    const Waypoints w = waypoints_of(e, kind, out.centre);
    double arc = 0;
    for (int m = 0; m < PATH_SAMPLES; ++m) {
        const double tt = FLIGHT_START + (FLIGHT_END - FLIGHT_START) * m / LAST_SAMPLE;
        out.samples[size_t(m)] = sample_at(w, tt);
        // The sum never decreases, which lay_spine's forward-only search depends on.
        if (m > 0) arc += out.samples[size_t(m)].distance_to(out.samples[size_t(m - 1)]);
        out.arc[size_t(m)] = float(arc);
    }
}

// At t = 1.0 this is floor(0.65 / 3.15 × 220) = 45. The clamp happens while the value is still a
// double, since converting an out-of-range or NaN double to int is undefined.
int path_head_index(double t) {
    const double f = std::floor((t - FLIGHT_START) / (FLIGHT_END - FLIGHT_START) * LAST_SAMPLE);
    return std::isfinite(f) ? int(std::clamp(f, 0.0, double(LAST_SAMPLE))) : 0;
}

void lay_spine(const CreaturePath& path, float head_arc, float length, std::span<Vec2> out) {
    const auto& smp = path.samples;
    const Vec2 back = (smp[0] - smp[6]).normalized();  // zero when the first stretch has no length
    const size_t segments = std::max<size_t>(out.size(), 2) - 1;
    int m = 0;  // the wanted lengths grow along the spine: each search resumes where the last ended
    for (size_t j = 0; j < out.size(); ++j) {
        // Point 0 wants head_arc − length and the final point wants head_arc. With a head at 300
        // px and a 640 px body, the tail wants −340 and is laid 340 px behind sample 0.
        const float wanted = head_arc - (1.0f - float(j) / float(segments)) * length;
        if (wanted <= 0) {
            out[j] = smp[0] + back * -wanted;
            continue;
        }
        while (m < LAST_SAMPLE - 1 && path.arc[size_t(m + 1)] < wanted) ++m;
        const float a0 = path.arc[size_t(m)], a1 = path.arc[size_t(m + 1)];
        // Easing bunches samples around the waypoints, so neighbouring arc lengths can be equal;
        // the floor prevents a division by zero there.
        const float f = float(clamp01((wanted - a0) / std::max(0.001f, a1 - a0)));
        out[j] = smp[size_t(m)].lerp(smp[size_t(m + 1)], f);
    }
}

void wave_spine(std::span<Vec2> points, std::span<float> tangents, const CreatureFlight& kind, float s, double t) {
    const size_t n = std::min(points.size(), tangents.size());
    if (n == 0) return;
    const double segments = double(std::max<size_t>(n, 2) - 1);
    for (size_t j = 0; j < n; ++j) {
        // At either end the missing neighbour is replaced by the point itself, giving a one-sided
        // difference.
        const float theta = safe_angle(points[std::min(j + 1, n - 1)] - points[j > 0 ? j - 1 : 0]);
        const double u = double(j) / segments;
        // The swing shrinks toward the head: with amplitude 9 and falloff 1.15 it is 10.35 px at
        // the tail and 1.35 px at the head at scale 1. Subtracting the time term makes the crests
        // travel from tail to head.
        const double wave = std::sin(kind.wave_space * u - kind.wave_time * t) * kind.wave_amp * s *
                            (kind.wave_falloff - u);
        points[j] += Vec2{-std::sin(theta), std::cos(theta)} * float(wave);
        tangents[j] = theta;
    }
}

bool creature_spine(const fx_record& e, double t, const CreatureFlight& kind, CreatureSpine& out) {
    // Written as a negated range test so that a NaN age is rejected too.
    if (!(t >= FLIGHT_START && t < FLIGHT_END)) return false;
    CreaturePath path;
    creature_path(e, kind, path);
    out.count = std::clamp(kind.points, 0, MAX_SPINE);
    const std::span<Vec2> pts(out.points.data(), size_t(out.count));
    lay_spine(path, path.arc[size_t(path_head_index(t))], kind.length * e.scale, pts);
    wave_spine(pts, std::span<float>(out.tangents.data(), size_t(out.count)), kind, e.scale, t);
    // The two ramps do not overlap: alpha is 0.5 at t = 0.5, 1 from 0.65 to 3.1 s, and 0.5 again
    // at 3.3 s.
    out.alpha = clamp01((t - FLIGHT_START) / 0.3) * clamp01((FLIGHT_END - t) / 0.4);
    out.centre = path.centre;
    return true;
}

}  // namespace quil_fx
