// The effects layer under the load of a big fight, in the real game view: the town at zoom 0.5
// with 20 monsters and 10 armed players, the HUD over it, and a layer that holds every signature
// kind once (on its self-test cast's targets, ages spread over their lives, each respawned as it
// expires), three tribulation skies (one struck and held at bolt age 0.35 s, one shielded, one
// ending in success and begun again when it is gone), 200 simple records, 60 strips of three names
// and 120 outlined floating texts, every one respawned as it expires so the load stays.
// Frames alternate between the layer shown and hidden, 120 of each, drawn by the GL renderer into
// a hidden window as render_frame runs it. frame_ms: the frame step, the recording and the
// renderer's batch build and upload, the median of the shown frames; draw_ms (apart): issuing the
// draw calls. fx_ms: frame_ms less the median of the hidden frames; a hidden layer still ages its
// records, so fx_ms is what drawing the layer costs. draw_calls: the most of any shown frame.
// allocs_per_frame: heap allocations of a measured frame, respawns included, after the warm-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/scene/viewport.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_layer.h"
#include "game/hud_rig.h"
#include "game/selftest/quil_selftest_formations.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_world.h"
#include "gl_bench.h"
#include "plain_line.h"

namespace {

using Clock = std::chrono::steady_clock;
using eng::Vec2;

constexpr int SIMPLE = 200, STRIPS = 60, TEXTS = 120, MONSTERS = 20, PLAYERS = 10;
constexpr int FRAMES = 120;  /**< measured frames of each kind, shown and hidden */
/** Warm-up frames: past two of the longest signature lives (see keep_up), so the lists, caches
 *  and buffers have seen a whole cycle of the load. */
constexpr int WARM = 960;
/** The warm-up's last frames, drawn; the others are only stepped (drawing on the CPU's GL is slow). */
constexpr int DRAWN_WARM = 60;
constexpr double DT = 1.0 / 60.0;
constexpr Vec2 CAM{1000, 900};

const char* const STRIP_NAMES[] = {"kim_basic_slash", "thuy_basic", "hoa_basic"};
const char* const SIMPLE_KINDS[] = {"slash", "hit", "heal", "levelup"};
const char* const SPECIES[] = {"soi", "cho_hoang", "khi_rung", "heo_rung"};

/** One signature kind's spawn call: its self-test cast, or a made-up one near the camera. */
struct SignatureCast {
    std::string_view kind;
    double dur = 0;
    Vec2 pos, to;
    std::vector<Vec2> targets;
    float scale = 1.0f;
    int wt = 5;
};

std::vector<SignatureCast> signature_casts() {
    std::vector<SignatureCast> out;
    int other = 0;
    for (const quil_fx::GlowKind& k : quil_fx::GLOW_KINDS) {
        SignatureCast c;
        c.kind = k.name;
        c.dur = k.dur;
        size_t aimed = 0;
        if (const quil_formations::Formation* f = quil_formations::cast_formation(k.name, aimed)) {
            c.pos = f->player;
            c.targets.assign(f->targets.begin(), f->targets.end());
            c.to = f->targets[aimed];
        } else {
            c.pos = {float(620 + 70 * other), float(840 + 40 * (other % 3))};
            c.to = c.pos + Vec2{300, -40};
            for (int i = 0; i < 8; ++i)
                c.targets.push_back(c.to + Vec2{float(60 * (i % 4) - 90), float(70 * (i / 4) - 35)});
            ++other;
        }
        if (k.name == "loi_dieu") c.wt = 3;
        if (k.name == "beast45") {  // the first drawn beast, as the beast pass spawns it
            c.scale = 1.15f;
            c.wt = 1;
        }
        out.push_back(std::move(c));
    }
    return out;
}

/** A spread point of the fight for the i-th simple record, strip or text. */
Vec2 place(int i) { return {560.0f + float((i * 97) % 900), 620.0f + float((i * 53) % 560)}; }

/** The whole fight: the world, the HUD and the layer's load, kept up frame after frame. */
class Fight {
public:
    Fight(HudRig& rig, const eng::Json& clone) : _rig(rig), _clone(clone), _casts(signature_casts()) {
        _world = rig.tree.root().make_child<QuilWorld>();
        _world->reseed(1);
        _world->set_map(QuilMapFacts::_map_def("town"), false);
        _world->set_cam_target(CAM, true);
        for (int i = 0; i < MONSTERS; ++i)
            _world->upsert_monster({{"id", 5000 + i}, {"species", SPECIES[i % 4]}, {"x", place(3 * i).x},
                                    {"y", place(3 * i).y}, {"level", 20 + i}, {"act", i % 2 ? "walk" : "idle"},
                                    {"hp", 40 + i}, {"hpMax", 90}});
        for (int i = 0; i < PLAYERS; ++i)
            _world->upsert_player({{"id", 1000 + i}, {"x", place(7 * i + 1).x}, {"y", place(7 * i + 1).y},
                                   {"name", "Đạo hữu " + std::to_string(i)}, {"level", 40 + i}, {"act", "idle"},
                                   {"sect", 1 + i % 3},
                                   {"visual", {{"weapon", {{"type", 1 + i % 6}, {"grade", 3}, {"enhance", 10}}}}}});
        _fx = _world->fx_layer();
        _fx->reseed(1);
        QuilHud& hud = *rig.hud;
        hud.set_self(eng::make_json_ref({{"name", "Lâm Phong"}, {"sect", 2}, {"branch", 1}, {"level", 75},
                                         {"hp", 640}, {"hpMax", 1000}, {"mp", 900}, {"mpMax", 1200},
                                         {"tuvi", 126000}, {"tuviNeed", 400000}}));
        hud.set_map_name("Thị Trấn");
        hud.set_objective("Tiêu diệt Sói Gió Đen");
        for (int i = 1; i < 8; i += 2) hud.start_cooldown(i, 600.0);
    }

    QuilFxLayer& layer() { return *_fx; }

    /** Spawns what expired since the last frame; first, the kinds whose turn has come. */
    void keep_up(int frame) {
        for (size_t i = 0; i < _casts.size(); ++i) {
            const SignatureCast& c = _casts[i];
            // Kind i first comes a life and (i + 0.5) / 24 of one before the warm-up ends, so it
            // is drawn through a whole life before the measured frames and then stands at that
            // fraction of its second life (give or take the frame each respawn waits).
            const double lives = 1.0 + (double(i) + 0.5) / double(_casts.size());
            const int first = WARM - int(lives * c.dur / DT);
            if (frame >= first && !_fx->has_fx_kind(c.kind))
                _fx->spawn_glow(c.kind, c.pos, 1, {1, 0.85f, 0.4f}, c.scale, c.to, c.targets,
                                c.kind == "nguyen_anh" ? _clone : eng::empty_object(), c.wt);
        }
        int simple = 0, strips = 0;
        for (const fx_record& r : _fx->records()) {
            strips += r.kind_id == quil_fx::Kind::Strip;
            simple += r.kind_id != quil_fx::Kind::Strip && r.kind_id != quil_fx::Kind::Signature;
        }
        for (; simple < SIMPLE; ++simple, ++_n) {
            const Vec2 p = place(_n);
            switch (_n % 6) {
                case 4: _fx->spawn_burst(p, {1, 0.78f, 0.35f}, _n % 12 == 4); break;
                case 5: _fx->spawn_ring(p); break;
                default: _fx->spawn_fx(p, SIMPLE_KINDS[_n % 4], _n % 2 ? 1 : -1);
            }
        }
        for (; strips < STRIPS; ++strips, ++_n) _fx->spawn_strip(place(_n), STRIP_NAMES[_n % 3], _n % 2 ? 1 : -1);
        for (int n = _fx->active_numbers(); n < TEXTS; ++n, ++_n)
            _fx->spawn_number(place(_n), _n % 4 ? "-12.345" : "Bạo kích!", {1.0f, 0.6f, 0.2f}, _n % 5 ? 24.0f : 36.0f,
                              _n % 5 ? 1.0f : 1.4f);
        keep_skies();
    }

    /** What one frame cost, ms. */
    struct Cost {
        double frame = 0;  /**< step, recording, and the renderer's build and upload */
        double draw = 0;   /**< issuing the draw calls */
    };
    /** One frame as the game runs it, drawn and waited for. */
    Cost frame() {
        const auto t0 = Clock::now();
        const auto& items = step_and_record();
        const double ms = bench::ms_since(t0);
        _renderer->render(items, {1280, 720}, {0, 0, 0, 1});
        const eng::RenderStats& s = _renderer->stats();
        const Cost c{ms + s.build_ms + s.upload_ms, s.draw_ms};
        _renderer->wait_idle();
        return c;
    }
    /** A warm-up frame: stepped, recorded and batched, drawn only when asked (the CPU's GL
     *  draws slowly), so the lists and buffers reach the sizes the whole cycle needs. */
    void warm_frame(bool drawn) {
        if (drawn) {
            frame();
            return;
        }
        _renderer->build(step_and_record());
    }
    void use(eng::GlRenderer& r) { _renderer = &r; }

private:
    const std::vector<eng::DrawItem>& step_and_record() {
        _rig.clock.advance_ms(DT * 1000.0);
        _rig.tree.step(DT);
        return _rig.tree.draw(eng::Viewport::fit(eng::Viewport::BASE_CANVAS));
    }

    /** The struck sky held at bolt age 0.35 s, the shielded one, and the ending one renewed. */
    void keep_skies() {
        const Vec2 struck{640, 760}, shielded{1400, 820}, ending{1040, 1120};
        if (!_fx->tribulation_active(101)) {
            _fx->tribulation_gather(101, struck);
            _fx->tribulation_strike(101, struck, false, 5, 10);
        }
        // Its bolt restarted 0.35 s before the coming frame's clock, as the self-test pins it.
        if (trib_record* sky = _fx->_tribs.find("101"))
            sky->bolt_start_ms = _rig.clock.msec() + int64_t(DT * 1000) - 350;
        if (!_fx->tribulation_active(102)) _fx->tribulation_gather(102, shielded, true);
        if (!_fx->tribulation_active(103)) {
            _fx->tribulation_gather(103, ending);
            _fx->tribulation_end(103, ending, true);
        }
    }

    HudRig& _rig;
    eng::GlRenderer* _renderer = nullptr;
    const eng::Json& _clone;
    std::vector<SignatureCast> _casts;
    QuilWorld* _world = nullptr;
    QuilFxLayer* _fx = nullptr;
    int _n = 0;  /**< spawns so far: varies places, kinds and names */
};

/** The median of the values (they are reordered). */
double median(std::vector<double>& v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void fx_layer_fight(benchmark::State& state) {
    bench::GlBench gl;
    if (!gl.open()) return state.SkipWithError("no GL context");
    HudRig rig(HudRigOptions().drawn_by(gl.fonts, *gl.renderer));
    const eng::Json clone = QuilActor().body_frame();
    Fight fight(rig, clone);
    fight.use(*gl.renderer);
    for (int f = 0; f < WARM; ++f) {  // ages spread; pools, lists, buffers and glyphs at their size
        fight.keep_up(f);
        fight.warm_frame(f >= WARM - DRAWN_WARM);
    }
    // Medians: the machine is shared, and one preempted frame would move a mean by milliseconds.
    std::vector<double> shown, hidden, draw;
    shown.reserve(FRAMES);
    hidden.reserve(FRAMES);
    draw.reserve(FRAMES);
    uint32_t calls = 0;
    size_t allocs = 0, records = 0, nums = 0;
    int frames = 0;
    for (auto _ : state) {
        const bool is_shown = frames % 2 == 0;
        fight.layer().set_visible(is_shown);
        const size_t a0 = bench::allocations();
        fight.keep_up(WARM + frames);
        if (is_shown) {
            records += size_t(fight.layer().active_fx());
            nums += size_t(fight.layer().active_numbers());
        }
        state.PauseTiming();  // the frame measures itself; waiting for the GL is not its cost
        const Fight::Cost c = fight.frame();
        state.ResumeTiming();
        allocs += bench::allocations() - a0;
        (is_shown ? shown : hidden).push_back(c.frame);
        if (is_shown) {
            draw.push_back(c.draw);
            calls = std::max(calls, gl.renderer->stats().draw_calls);
        }
        ++frames;
    }
    fight.layer().set_visible(true);
    const double n_shown = double(std::max<size_t>(shown.size(), 1));
    const double frame_ms = median(shown), fx_ms = frame_ms - median(hidden);
    char line[240];
    std::snprintf(line, sizeof line,
                  "fx_layer_fight kinds=%zu tribs=%d records=%.0f nums=%.0f fx_ms=%.3f frame_ms=%.3f draw_calls=%u "
                  "allocs_per_frame=%.2f draw_ms=%.3f",
                  quil_fx::GLOW_KINDS.size(), fight.layer().tribulation_count(), double(records) / n_shown,
                  double(nums) / n_shown, fx_ms, frame_ms, calls, double(allocs) / std::max(1, frames),
                  median(draw));
    bench::set_plain_line("fx_layer_fight", line);
}

}  // namespace

BENCHMARK(fx_layer_fight)->Iterations(2 * FRAMES)->Unit(benchmark::kMillisecond);
