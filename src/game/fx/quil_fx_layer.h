#pragma once
// The world's layer of short-lived effects: sprite strips, simple drawn effects, floating texts,
// the skills' signature effects and the tribulation skies. Every effect is fire-and-forget: a
// spawn call appends a record, each frame step ages the records and drops the expired ones, and
// every drawing is made again from each record and its progress k = t / dur alone.
//
// The layer sits at the world's origin with no transform of its own (its units are world px) and
// draws in three canvases besides the strips node, bottom to top in the world:
//   _ground  absolute z −5, normal:   below the characters (ground pass)
//   _strips  relative z −1 (59), additive: the current cell of every strip
//   _glow    relative z −1 (59), additive: the glow pass, after the strips
//   itself   z 60, normal:            simple and signature effects, skies, then floating texts
// While anything lives, every frame step asks all four to redraw; an empty layer costs nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/rng.h"
#include "engine/scene/node.h"
#include "game/core/ports.h"
#include "game/fx/quil_fx_records.h"
#include "game/fx/quil_fx_trib.h"

class QuilFxStrips;

class QuilFxLayer : public eng::Node, public QuilFxPort {
public:
    class GroundLayer;
    class GlowLayer;

    static constexpr int Z_INDEX = 60;

    QuilFxLayer();
    ~QuilFxLayer() override;

    // ---- spawns (QuilFxPort) --------------------------------------------------------------
    void clear_all() override;
    void spawn_fx(eng::Vec2 pos, std::string_view kind, int dir = 1, std::string_view tex = {},
                  eng::Color color = {1.0f, 0.85f, 0.4f}) override;
    void spawn_strip(eng::Vec2 pos, std::string_view name, int dir = 1, float scale = 1.0f) override;
    void spawn_projectile_strip(eng::Vec2 from, eng::Vec2 to, std::string_view name, float scale = 1.0f) override;
    void spawn_number(eng::Vec2 pos, std::string_view text, eng::Color color, float size = 24.0f,
                      float pop = 1.0f) override;
    void spawn_burst(eng::Vec2 pos, eng::Color color = {1.0f, 0.78f, 0.35f}, bool big = false,
                     bool ring = true) override;
    void spawn_ring(eng::Vec2 pos, eng::Color color = {1.0f, 0.85f, 0.45f}, float radius = 64.0f) override;
    void spawn_glow(std::string_view kind, eng::Vec2 pos, int dir, eng::Color color, float scale = 1.0f,
                    eng::Vec2 to_pos = {}, const std::vector<eng::Vec2>& targets = {},
                    const eng::Json& clone = eng::empty_object(), int weapon_type = 5) override;
    void tribulation_gather(const eng::Json& id, eng::Vec2 pos, bool phu = false) override;
    void tribulation_strike(const eng::Json& id, eng::Vec2 pos, bool blocked, int bolt = 1, int bolts = 10,
                            bool phu = false) override;
    void tribulation_end(const eng::Json& id, eng::Vec2 pos, bool success) override;
    void tribulation_remove(const eng::Json& id) override;
    void tribulation_clear() override;
    /** A sky exists for id and its shield is up. */
    bool tribulation_phu(const eng::Json& id) const;
    /** A sky exists for id and its shield is shattering (its shatter clock is under 1.2 s). */
    bool tribulation_shatter(const eng::Json& id) const;
    int tribulation_count() const { return int(_tribs.size()); }
    /** A sky exists for id; for the null value, whether any sky exists. */
    bool tribulation_active(const eng::Json& id = eng::null_json()) const;

    // ---- queries ------------------------------------------------------------------------
    /** Live effect records: strips, simple and signature effects (not texts, not skies). */
    int active_fx() const { return int(_fx.size()); }
    int active_numbers() const { return int(_nums.size()); }
    /** Some live text contains needle (bytes, case-sensitive). */
    bool has_number_containing(std::string_view needle) const;
    /** Some live effect has exactly this kind ("strip" for any sprite strip). */
    bool has_fx_kind(std::string_view kind) const override;

    /** The visible canvas (the base canvas's 1280 × 720) in the layer's own coordinates. */
    eng::Rect2 _view_rect_local() const;
    /** Fixes the random source of the texts' jitter and drift and of the seeds. */
    void reseed(uint64_t seed) { _rng.reseed(seed); }

    const quil_fx::RecordPool<fx_record>& records() const { return _fx; }
    const quil_fx::RecordPool<number_record>& numbers() const { return _nums; }
    /** The children, made on entering the tree; null before. */
    QuilFxStrips* strips_node() const { return _strips; }
    GroundLayer* ground_layer() const { return _ground; }
    GlowLayer* glow_layer() const { return _glow; }

    /** The tribulation skies by the player's id as text, in drawing order. Open to the self-test,
     *  which pins a sky's bolt_t on the paused layer and asks for a redraw; drawing reads only the
     *  records' fields. */
    quil_fx::TribList _tribs;

protected:
    void enter_tree() override;
    void process(double dt) override;
    void draw(eng::Canvas& canvas) override;

private:
    /** A fresh record at the end of _fx, with kind and kind_id set. */
    fx_record& _append(std::string_view kind);
    /** A strip record of a known name with a picture; null (nothing appended) otherwise. */
    fx_record* _append_strip(eng::Vec2 pos, std::string_view name, int dir, float scale);
    /** Asks the four canvases to redraw. */
    void _queue_redraws();
    void _draw_record(eng::Canvas& canvas, const fx_record& r);
    /** The ground pass, on the ground layer. */
    void _draw_ground(eng::Canvas& canvas);
    /** The glow pass, on the glow layer. */
    void _draw_glow(eng::Canvas& canvas);
    /** The body picture and frame of a spirit clone's `clone` record, into r. */
    static void _read_clone(const eng::Json& clone, fx_record& r);
    /** tribulation_gather by key: the sky made with fresh seeds when there is none, then placed. */
    trib_record& _gather(std::string_view key, eng::Vec2 pos, bool phu);
    /** The frame step's ageing of the skies; drops each ended sky whose 2 s are up. */
    void _age_tribs(double dt);
    /** The monotonic clock of the tree, ms; 0 outside a tree. */
    int64_t _now_ms() const;

    quil_fx::RecordPool<fx_record> _fx;         /**< live effects in spawn order */
    quil_fx::RecordPool<number_record> _nums;   /**< live floating texts in spawn order */
    /** Target storage of dropped records, for the next records with targets: slots are reused by
     *  any kind, so storage left in its slot would be made again and again. */
    std::vector<quil_fx::TargetList::Storage> _spare_targets;
    eng::Rng _rng;                              /**< jitter, drift and seeds, drawn at spawn */
    QuilFxStrips* _strips = nullptr;            /**< child: strips (owned by the tree) */
    GroundLayer* _ground = nullptr;             /**< child: ground pass */
    GlowLayer* _glow = nullptr;                 /**< child: glow pass */
};

/** Draws the host's ground pass below the characters. */
class QuilFxLayer::GroundLayer : public eng::Node {
public:
    GroundLayer() : eng::Node("fx_ground") {}
    QuilFxLayer* host = nullptr;

protected:
    void draw(eng::Canvas& canvas) override;
};

/** Draws the host's glow pass above the characters, additive. */
class QuilFxLayer::GlowLayer : public eng::Node {
public:
    GlowLayer() : eng::Node("fx_glow") {}
    QuilFxLayer* host = nullptr;

protected:
    void enter_tree() override { set_blend_mode(eng::BlendMode::Additive); }
    void draw(eng::Canvas& canvas) override;
};
