#pragma once
// Stands in for the world view and its effects layer until they are built: it keeps the map
// record it is given and draws nothing, so the dispatcher can run against a real server.
#include "engine/scene/node.h"
#include "game/core/ports.h"

class QuilWorldPlaceholder : public eng::Node, public QuilWorldPort, public QuilFxPort {
public:
    QuilWorldPlaceholder() : eng::Node("world") {}

    // ---- QuilWorldPort -----------------------------------------------------------------
    void set_visible(bool v) override { eng::Node::set_visible(v); }
    void set_map(const eng::Json& info, bool) override { _map = info; }
    std::string map_id() const override { return eng::read_str(_map, "id"); }
    std::string map_name() const override { return eng::read_str(_map, "name"); }
    eng::Json map_identity(std::string_view) const override { return {{"title", map_name()}, {"sub", ""}}; }
    QuilActorPort* make_self(const eng::Json&) override { return nullptr; }
    QuilActorPort* self_actor() override { return nullptr; }
    void refresh_self_look(const eng::Json&) override {}
    void set_cam_target(eng::Vec2, bool) override {}
    void upsert_player(const eng::Json&) override {}
    void apply_player_visual(const eng::Json&, const eng::Json&) override {}
    void remove_player(const eng::Json&) override {}
    void upsert_monster(const eng::Json&) override {}
    void remove_monster(const eng::Json&) override {}
    QuilActorPort* monster_actor(const eng::Json&) override { return nullptr; }
    eng::Vec2 monster_world_pos(const eng::Json&) const override { return {-99999.0f, -99999.0f}; }
    void set_selected_monster(const eng::Json&) override {}
    void refresh_story_npcs(int) override {}
    void set_player_level(int) override {}
    QuilFxPort& fx() override { return *this; }

    // ---- QuilFxPort --------------------------------------------------------------------
    void clear_all() override {}
    void spawn_fx(eng::Vec2, std::string_view, int, std::string_view, eng::Color) override {}
    void spawn_strip(eng::Vec2, std::string_view, int, float) override {}
    void spawn_projectile_strip(eng::Vec2, eng::Vec2, std::string_view, float) override {}
    void spawn_number(eng::Vec2, std::string_view, eng::Color, float, float) override {}
    void spawn_burst(eng::Vec2, eng::Color, bool, bool) override {}
    void spawn_ring(eng::Vec2, eng::Color, float) override {}
    void spawn_glow(std::string_view, eng::Vec2, int, eng::Color, float, eng::Vec2, const std::vector<eng::Vec2>&,
                    const eng::Json&, int) override {}
    bool has_fx_kind(std::string_view) const override { return false; }
    void tribulation_gather(const eng::Json&, eng::Vec2, bool) override {}
    void tribulation_strike(const eng::Json&, eng::Vec2, bool, int, int, bool) override {}
    void tribulation_end(const eng::Json&, eng::Vec2, bool) override {}
    void tribulation_remove(const eng::Json&) override {}
    void tribulation_clear() override {}

private:
    eng::Json _map = eng::Json::object();  /**< the last map record set */
};
