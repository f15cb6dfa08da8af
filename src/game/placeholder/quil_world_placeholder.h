#pragma once
// Stands in for the world view until it is built: it keeps the map record it is given and draws
// nothing of its own, so the dispatcher can run against a real server. Its effects layer is the
// real one, a child "fx" at its origin.
#include "engine/scene/node.h"
#include "game/core/ports.h"
#include "game/fx/quil_fx_layer.h"
#include "game/world/quil_world_looks.h"

class QuilWorldPlaceholder : public eng::Node, public QuilWorldPort {
public:
    QuilWorldPlaceholder() : eng::Node("world") { _fx = make_child<QuilFxLayer>(); }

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
    QuilFxPort& fx() override { return *_fx; }
    eng::TextureRegion char_tex(int sect, std::string_view gender) const override {
        return QuilWorldLooks::char_tex(sect, gender);
    }

private:
    eng::Json _map = eng::Json::object();  /**< the last map record set */
    QuilFxLayer* _fx = nullptr;            /**< child "fx" */
};
