#pragma once
// QuilActor: one drawn character on the map (the own player, another player, a monster or a
// non-player character). Its position is the foot point in world px; everything is drawn
// relative to it, upward, and nearly every size is a multiple of target_h.
//
// The actor keeps its look and its clocks and nothing else; it never talks to the server. Each
// frame it advances its clocks (process) and repaints the whole character from its fields.
// Members are defined by concern:
//   quil_actor_look.cpp     setup, set_visual
//   quil_actor_facing.cpp   facing rules
//   quil_actor_clocks.cpp   effects, queries, the idle weapon clock, animation, breathing, frame step
//   quil_actor_draw.cpp     the drawing order, one call per step
//   quil_actor_body.cpp     the attack phase and which strips carry the weapon
// Painters are stateless classes beside it (QuilActorMarks, QuilBodyPainter, QuilShapes,
// QuilWeaponPainter, QuilAuraPainter, QuilMountPainter); the weapon's poses are QuilWeaponRig and
// the mount's trail QuilTrail (over the actor's own _trail); the
// strips and their choice are QuilStrips and QuilStripChoice; the nameplate keeps its laid-out
// title (QuilNameplate).
//
// Fields are public: the world view, the main controller, the self-test and the capture tools
// write them directly. Hit points, the name and the dead flag go through the accessors of
// QuilActorPort, whose names they share.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/io/json.h"
#include "engine/scene/node.h"
#include "game/core/ports.h"
#include "game/world/quil_aura_painter.h"
#include "game/world/quil_mount_painter.h"
#include "game/world/quil_nameplate.h"
#include "game/world/quil_strip_choice.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_trail.h"
#include "game/world/quil_weapon_painter.h"
#include "game/world/quil_weapon_rig.h"

/** One trail_particle of a mounted character, in the actor's own frame (relative to its feet). */
struct QuilTrailParticle {
    eng::Vec2 pos;          /**< px */
    eng::Vec2 vel;          /**< px/s */
    double life = 0.0;      /**< age, s */
    double max = 0.0;       /**< lifetime, s */
    double r = 0.0;         /**< radius, px */
    int grade = 0;          /**< ridden sword's grade at spawn, 0 on a beast */
    std::string_view motif; /**< shape; names from the static sword and skin tables */
    double seed = 0.0;      /**< 0..2π, varies the shape */
    eng::Color col;
};

class QuilActor : public eng::Node, public QuilActorPort {
public:
    using Json = eng::Json;

    // ---- constants --------------------------------------------------------------------------
    /** The facing names that the protocol and the main controller accept. */
    static constexpr std::array<std::string_view, 8> FACINGS8{"down", "downright", "right", "upright",
                                                             "up",   "upleft",    "left",  "downleft"};
    /** The facings an actor keeps and sprites use. */
    static constexpr std::array<std::string_view, 4> FACINGS4{"down", "right", "up", "left"};
    /** Diagonal -> the cardinal facing shown for it. */
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CARDINAL{
        {{"downright", "down"}, {"upright", "right"}, {"upleft", "up"}, {"downleft", "left"}}};
    static constexpr double ATTACK_DUR = 0.46;     /**< s */
    static constexpr int IDLE_LOOP_MIN_LEVEL = 40; /**< first level of the fifth realm */
    static constexpr double IDLE_LOOP_DELAY = 4.0; /**< s of stillness before the first flourish */
    static constexpr double IDLE_LOOP_DUR = 2.0;   /**< s */
    static constexpr double IDLE_LOOP_REPEAT = 7.0; /**< s of stillness between flourishes */

    QuilActor();

    // ---- public fields ------------------------------------------------------------------------
    std::string kind = "player";  /**< "player", "monster" or "npc" */
    bool is_boss = false;
    Json entity_id = 0;           /**< player or monster id as received; an NPC's id text */
    std::string sub_text;         /**< second part of the nameplate */
    std::string facing = "down";  /**< always one of FACINGS4 */
    int dir = 1;                  /**< -1 facing left, else 1: the mirror of effects */
    std::string act = "idle";     /**< "idle", "walk", "run", "fly", "dodge", "atk", "hurt", "death" */
    eng::Color body_color{0.5f, 0.5f, 0.9f};
    eng::Color accent_color{0.965f, 0.769f, 0.325f};
    double target_h = 120.0;      /**< px */
    bool is_self = false;
    bool selected = false;        /**< the chosen target: selection ring */
    int element = 0;              /**< 0..5 */
    std::string gender = "m";     /**< "f" selects the female strips */
    int level = 0;
    std::string species;          /**< monster art lookup */
    std::string npc_id;           /**< NPC art lookup */
    std::string skin;             /**< outfit id; "" is the starting robe */
    int weapon_type = -1;         /**< 1..6: saber, spear, bow, throwing knives, sword, fan */
    int weapon_tier = 0;          /**< kept from the look; nothing drawn from it */
    int weapon_grade = 0;         /**< 0..4 */
    int weapon_enhance = 0;       /**< 0..15 */
    int foot_ring_set_tier = 0;   /**< 0..4 */
    bool has_weapon = false;      /**< the last look record carried a weapon object */
    int robe_tier = -1;           /**< kept from the look; nothing drawn from it */
    Json backart = Json::object(); /**< kept from the look */
    Json wheel = Json::object();   /**< kept from the look */
    bool flying = false;          /**< exactly when mount is "sword" */
    std::string mount;            /**< "", "sword" or a beast id ("beast_ho", "beast_lang") */
    std::string phi_kiem = "tanquang"; /**< ridden flying sword */
    bool pk = false;              /**< PK mode: red nameplate */
    bool palm_mark = false;

    // ---- clocks (seconds unless said otherwise; the self-test and tools set them) ------------
    double _t = 0.0;              /**< own clock; every animation is a function of it */
    mutable double _phase = -1.0; /**< 0..6.27, fixed on the first _breath; -1 until then */
    double _attack_t = 0.0;       /**< attack animation left */
    double _hurt_t = 0.0;         /**< hurt flash left */
    double _death_t = 0.0;        /**< since death */
    double _spawn_t = 1.0;        /**< since the spawn fade began, capped at 1 */
    eng::Vec2 _kb;                /**< knockback offset, px */
    double _target_pulse_t = 0.0; /**< target pulse left */
    double _trib_strain = 0.0;    /**< 0..1 */
    double _trib_strain_target = 0.0;
    double _trib_impact_t = 0.0;  /**< strain impact jolt left */
    double _trib_hold_t = 0.0;    /**< before the strain target falls back to 0 */
    std::vector<QuilTrailParticle> _trail;
    double _trail_acc = 0.0;      /**< trail particles owed */
    eng::Rng* _trail_rng = nullptr; /**< the trail's random values (the world's generator) */
    std::optional<eng::Rng> _own_rng; /**< without one: seeded from _phase on first use */
    double _idle_t = 0.0;         /**< stillness counted toward the idle weapon loop */
    double _loop_t = -1.0;        /**< position in the running idle loop; -1 for none */
    std::optional<eng::Vec2> _last_pos; /**< seen by the previous idle-weapon step */
    std::string _last_facing;     /**< seen by the previous idle-weapon step; "" for none */

    // ---- look (quil_actor_look.cpp) -----------------------------------------------------------
    void setup(std::string_view kind, const Json& id, std::string_view name, std::string_view sub,
               eng::Color body, eng::Color accent, double height);
    /** Applies a look record: every key but "phiKiem" and "skin" on every call, absent ones defaulted. */
    void set_visual(const Json& visual);

    // ---- facing (quil_actor_facing.cpp) -------------------------------------------------------
    /** The cardinal image of a FACINGS8 name; "down" for anything else. */
    static std::string_view cardinal_of(std::string_view f);
    /** The facing of a direction, keeping prev inside the near-diagonal band. */
    static std::string_view facing_from_vec(eng::Vec2 d, std::string_view prev = {});
    /** A FACINGS8 name or a signed number; anything else changes nothing. */
    void set_facing(const Json& f) override;
    /** A FACINGS8 name; anything else changes nothing. */
    void set_facing_name(std::string_view f);
    /** Turns toward a world point. */
    void face_toward(eng::Vec2 target) override;
    std::string_view sprite_facing() const { return cardinal_of(facing); }

    // ---- effects (quil_actor_clocks.cpp) ------------------------------------------------------
    using Impact = QuilImpact;
    void play_attack() override;
    /** from_pos: the hit's source; none for a flash without knockback. */
    void play_hurt(std::optional<eng::Vec2> from_pos = std::nullopt, double strength = 1.0) override;
    void begin_spawn_fade() override;
    void play_target_pulse();
    void set_tribulation_strain(double level, Impact impact = Impact::No, double hold = 0.0) override;
    void set_dead(bool v) override;

    // ---- queries ------------------------------------------------------------------------------
    double spawn_fade_alpha() const;
    double tribulation_strain() const { return _trib_strain; }
    eng::Vec2 knockback_offset() const { return _kb; }
    /** px the rider stands above the foot point. */
    double mount_lift() const;
    int enhance_aura_tier() const;
    /** "held", "loop", "sheathed_hip" or "sheathed_back". */
    std::string_view weapon_state() const;
    /** Poses the idle loop at fraction k of its length (ends it below IDLE_LOOP_MIN_LEVEL). */
    void force_idle_loop(double k);
    /** The animation to show now. */
    std::string_view _anim() const;
    /** The breathing triple: bob px (x) and two scale factors (y, z). */
    struct Breath {
        double x = 0.0;
        double y = 1.0;
        double z = 1.0;
    };
    Breath _breath() const;
    /** The per-character phase, fixed now when it was not yet. */
    double phase() const {
        if (_phase < 0) _breath();
        return _phase;
    }
    void _update_idle_weapon(double dt);
    /** Opacity of the whole character: the spawn fade, or the death fade while dead. */
    double draw_alpha() const;
    /** Drawing layer: above the other characters while riding a grade-2 or better flying sword. */
    void _update_draw_layer();

    // ---- auras, trails and mounts: QuilAuraPainter, QuilTrail, QuilMountPainter ----------------
    enum class Front { No, Yes };
    int foot_ring_tier() const { return QuilAuraPainter::foot_ring_tier(*this); }
    int foot_ring_points() const { return QuilAuraPainter::foot_ring_points(*this); }
    double glow_intensity() const { return QuilAuraPainter::glow_intensity(*this); }
    /** Where the trail draws its random values: the world's generator; none gives the actor its own. */
    void set_trail_rng(eng::Rng* rng) { _trail_rng = rng; }
    void _update_trail(double dt) { QuilTrail::_update_trail(*this, dt); }
    void _draw_trail(eng::Canvas& c, double alpha) const { QuilTrail::_draw_trail(*this, c, alpha); }
    void _draw_foot_ring(eng::Canvas& c, double alpha) const { QuilAuraPainter::_draw_foot_ring(*this, c, alpha); }
    void _draw_realm_radiance(eng::Canvas& c, eng::Vec2 base, double alpha) const {
        QuilAuraPainter::_draw_realm_radiance(*this, c, base, alpha);
    }
    void _draw_vip_aura(eng::Canvas& c, eng::Vec2 base, double alpha, Front front = Front::No) const {
        QuilAuraPainter::_draw_vip_aura(*this, c, base, alpha,
                                        front == Front::Yes ? QuilAuraPainter::Layer::Front : QuilAuraPainter::Layer::Back);
    }
    static void _draw_vip_motif(eng::Canvas& c, eng::Vec2 pos, float size, eng::Color col, float alpha,
                                std::string_view motif, float rot) {
        QuilAuraPainter::_draw_vip_motif(c, pos, size, col, alpha, motif, rot);
    }
    std::string_view _mount_card() const { return QuilMountPainter::_mount_card(*this); }
    const QuilSpriteStrip& _mount_strip() const { return QuilMountPainter::_mount_strip(*this); }
    void _draw_mount(eng::Canvas& c, double alpha) const { QuilMountPainter::_draw_mount(*this, c, alpha); }
    void _draw_flying_sword(eng::Canvas& c, double alpha) const {
        QuilMountPainter::_draw_flying_sword(*this, c, alpha);
    }
    void _draw_beast_placeholder(eng::Canvas& c, double alpha) const {
        QuilMountPainter::_draw_beast_placeholder(*this, c, alpha);
    }

    // ---- weapon rig: poses of QuilWeaponRig, drawn by QuilWeaponPainter ------------------------
    using GlowPass = QuilWeaponPainter::Pass;
    bool weapon_behind() const { return QuilWeaponRig::weapon_behind(*this); }
    double weapon_grade_glow_strength() const { return QuilWeaponRig::weapon_grade_glow_strength(*this); }
    eng::Vec2 _hand_anchor() const { return QuilWeaponRig::_hand_anchor(*this); }
    double _weapon_rest_angle() const { return QuilWeaponRig::_weapon_rest_angle(*this); }
    eng::Vec2 _facing_vec() const { return QuilWeaponRig::_facing_vec(*this); }
    QuilWeaponPose _sheath_pose() const { return QuilWeaponRig::_sheath_pose(*this); }
    QuilLoopPoint _idle_loop_traj(double k, const QuilWeaponPose& sheath) const {
        return QuilWeaponRig::_idle_loop_traj(*this, k, sheath);
    }
    QuilWeaponPose _weapon_pose() const { return QuilWeaponRig::_weapon_pose(*this); }
    static double _smooth01(double x) { return QuilWeaponRig::_smooth01(x); }
    static eng::Vec2 _bezier2(eng::Vec2 a, eng::Vec2 c, eng::Vec2 b, double t) {
        return QuilWeaponRig::_bezier2(a, c, b, t);
    }
    void _draw_held_weapon(eng::Canvas& c, eng::Vec2 base, double alpha, const QuilWeaponPose& pose) const {
        QuilWeaponPainter::_draw_held_weapon(*this, c, base, alpha, pose);
    }
    void _draw_grade_glow_line(eng::Canvas& c, eng::Vec2 a, eng::Vec2 b, double alpha, double scale = 1.0,
                               GlowPass pass = GlowPass::Back) const {
        QuilWeaponPainter::_draw_grade_glow_line(*this, c, a, b, alpha, scale, pass);
    }
    std::array<eng::Vec2, 2> _baked_sword_axis(eng::Vec2 base) const {
        return QuilWeaponPainter::_baked_sword_axis(*this, base);
    }
    void _draw_baked_sword_glow(eng::Canvas& c, eng::Vec2 base, double alpha, GlowPass pass) const {
        QuilWeaponPainter::_draw_baked_sword_glow(*this, c, base, alpha, pass);
    }
    void _draw_palm_seal(eng::Canvas& c, eng::Vec2 base, double alpha) const {
        QuilWeaponPainter::_draw_palm_seal(*this, c, base, alpha);
    }

    // ---- sprite strips and the body (quil_actor_body.cpp) -------------------------------------
    /** The strip at assets/td/<rel>, cached for the run. */
    static const QuilSpriteStrip& strip(std::string_view rel) { return QuilStrips::strip(rel); }
    /** The strip for the current animation and facing; empty means the drawn figure. */
    const QuilSpriteStrip& _strip_for() const { return QuilStripChoice::_strip_for(*this, _strip_memo); }
    bool _sword_baked_wanted(std::string_view anim) const { return QuilStripChoice::_sword_baked_wanted(*this, anim); }
    bool _baked_atk(const QuilSpriteStrip& s) const { return QuilStripChoice::_baked_atk(*this, s); }
    /** The first "down" idle frame as the effects layer's ghost picture, or {}. */
    Json body_frame() const override { return QuilStripChoice::body_frame(*this); }
    /** 0 at the start of an attack, 1 at its end and when not attacking. */
    double attack_phase() const;
    /** Drawing step 11: the weapon is part of the body's picture. */
    bool _weapon_painted(const QuilSpriteStrip& s) const;

    // ---- QuilActorPort ------------------------------------------------------------------------
    double hp() const override { return _hp; }
    void set_hp(double v) override { _hp = v; }
    double hp_max() const override { return _hp_max; }
    void set_hp_max(double v) override { _hp_max = v; }
    std::string display_name() const override { return _display_name; }
    const std::string& name_text() const { return _display_name; }
    void set_display_name(std::string_view name) override { _display_name = name; }
    void set_sub_text(std::string_view text) override { sub_text = text; }
    eng::Vec2 position() const override { return eng::Node::position(); }
    void set_position(eng::Vec2 p) override { eng::Node::set_position(p); }
    bool dead() const override { return _dead; }
    bool boss() const override { return is_boss; }
    void set_act(std::string_view a) override { act = a; }
    int facing_dir() const override { return dir; }
    void set_mount(std::string_view m) override {
        mount = m;
        queue_redraw();
    }
    void set_flying(bool f) override {
        flying = f;
        queue_redraw();
    }

    /** The strip choice's last inputs and answer. */
    mutable QuilStripMemo _strip_memo;

    /** The nameplate and its laid-out title (tests read its layout count). */
    const QuilNameplate& nameplate() const { return _nameplate; }

protected:
    void process(double dt) override;
    void draw(eng::Canvas& canvas) override;

private:
    void _step_strain(double dt);

    std::string _display_name;    /**< first part of the nameplate; none while empty */
    double _hp = 100.0;           /**< shown by the nameplate bar */
    double _hp_max = 100.0;
    bool _dead = false;
    QuilNameplate _nameplate;
};
