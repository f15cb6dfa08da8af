#pragma once
// Stands in for the HUD until it is built: it takes every call, every skill is ready, and it
// shows nothing.
#include "engine/scene/node.h"
#include "game/core/ports.h"

class QuilHudPlaceholder : public eng::Node, public QuilHudPort {
public:
    QuilHudPlaceholder() : eng::Node("hud") {}

    void set_visible(bool v) override { eng::Node::set_visible(v); }
    void set_self(const eng::Json&) override {}
    void set_map_name(std::string_view) override {}
    void set_quest(const eng::Json&, bool) override {}
    void add_chat(std::string_view, std::string_view, bool) override {}
    void toast(std::string_view) override {}
    void show_dead(double) override {}
    void hide_dead() override {}
    void hide_tribulation() override {}
    void set_auto(bool) override {}
    void set_potions(int, int) override {}
    void start_cooldown(int, double) override {}
    bool cooldown_ready(int) const override { return true; }
};
