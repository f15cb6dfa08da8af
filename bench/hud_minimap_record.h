#pragma once
// A busy map's minimap record for the HUD benchmarks: 40 buildings, 24 paths, 4 ponds, a plaza,
// 8 portals and 60 monsters, 3 of them bosses, on a 2560 x 1792 map.
#include <vector>

#include "game/core/ports.h"

namespace bench {

struct MinimapRecord {
    MinimapRecord() {
        for (int i = 0; i < 40; ++i) terrain.buildings.push_back({float(100 + 60 * i), float(200 + 30 * (i % 7)), 120, 90});
        for (int i = 0; i < 24; ++i) terrain.paths.push_back({float(80 * i), float(900 - 20 * (i % 5)), 240, 48});
        for (int i = 0; i < 4; ++i) terrain.water.push_back({float(300 + 500 * i), 1400, 260, 180});
        terrain.plaza = {1100, 700, 360, 300};
        for (int i = 0; i < 8; ++i) portals.push_back({{"x", 150 + 300 * i}, {"y", i % 2 ? 80 : 1700}});
        for (int i = 0; i < 60; ++i) {
            QuilMonsterSnapshot m;
            m.pos = {float(40 * i + 20), float(300 + 20 * (i % 40))};
            m.boss = i % 20 == 7;
            monsters.push_back(m);
        }
    }
    QuilMinimap record() const {
        return QuilMinimap{.self = {1280, 900}, .monsters = monsters, .portals = portals, .npcs = npcs,
                           .terrain = terrain, .facing_ang = 0.6f};
    }

    QuilMinimapTerrain terrain;
    eng::Json portals = eng::Json::array();
    std::vector<QuilMonsterSnapshot> monsters;
    std::vector<eng::Vec2> npcs{{400, 500}, {900, 600}};
};

}  // namespace bench
