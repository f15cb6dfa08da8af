#pragma once
// Stands in for the full-screen panels until they are built: never open, shows nothing.
#include "engine/scene/node.h"
#include "game/core/ports.h"

class QuilPanelsPlaceholder : public eng::Node, public QuilPanelsPort {
public:
    QuilPanelsPlaceholder() : eng::Node("panels") {}

    void refresh() override {}
    bool is_open() const override { return false; }
    void open_panel(std::string_view) override {}
    std::string rank_kind() const override { return "level"; }
    void show_rank(std::string_view, const eng::Json&) override {}
    void show_checkin(int, bool, const eng::Json&) override {}
};
