#pragma once
// A world view whose ground is drawn on the null renderer from fixture tile pictures in a
// temporary resource folder, with a layout of the test's own, and readers for what the ground
// layer recorded: which tile each textured command samples, and where.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "game/world/quil_wang_tiles.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"
#include "support/draw_probe.h"
#include "world_rig.h"

namespace ground_test {

/** One textured command that samples a known tile. */
struct DrawnTile {
    std::string key;           /**< "set_bits" */
    eng::Rect2 rect;           /**< its square through its transform, world px */
    const eng::DrawCommand* cmd = nullptr;
};

class GroundRig : public world_test::WorldRig {
public:
    /** The 16 patterns of these sets are written as fixtures, except the keys in `missing`. */
    explicit GroundRig(std::vector<std::string> sets = {"grass_dirt", "grass_stone", "water_grass", "cave_stone"},
                       std::vector<std::string> missing = {})
        : _sets(std::move(sets)) {
        use_temp_resources();
        for (const std::string& set : _sets)
            for (int bits = 0; bits < 16; ++bits) {
                const std::string key = QuilWangTiles::key(set, bits);
                if (std::find(missing.begin(), missing.end(), key) != missing.end()) continue;
                write_picture(QuilWangTiles::path(set, bits), 64, 64, {0.2f + 0.04f * bits, 0.5f, 0.3f, 1});
            }
        world = tree.root().make_child<QuilWorld>();
        world->reseed(5);
        frame();
    }

    /** A map of w x h px with this layout, the camera at zoom z on cam (kept inside the map). */
    void show(const QuilMapLayout& layout, eng::Vec2 size = {1280, 720}, double z = 1.0, eng::Vec2 cam = {640, 360},
              const char* id = "test_map") {
        world->set_map({{"id", id}, {"w", size.x}, {"h", size.y}, {"portals", eng::Json::array({{{"x", -500}, {"y", -500}}})}},
                       false);
        world->portals = eng::Json::array();
        world->_layout = layout;
        world->zoom = world->zoom_target = z;
        world->set_cam_target(cam, true);
    }
    /** The ground recorded anew, as every frame records it. */
    const eng::DrawList& ground() {
        world->ground_layer()->queue_redraw();
        return drawn(*world->ground_layer());
    }

    /** Every textured command of the ground that samples a fixture tile, in recording order. */
    std::vector<DrawnTile> tiles() {
        std::vector<eng::Texture> pictures;
        std::vector<std::string> keys;
        for (const std::string& set : _sets)
            for (int bits = 0; bits < 16; ++bits) {
                pictures.push_back(QuilStyle::tex(QuilWangTiles::path(set, bits)));
                keys.push_back(QuilWangTiles::key(set, bits));
            }
        const eng::DrawList& list = ground();
        test::DrawProbe probe(list);
        std::vector<DrawnTile> out;
        for (const eng::DrawCommand& c : list.commands()) {
            const int p = probe.picture_of(c, pictures);
            if (p < 0 || !pictures[size_t(p)].valid()) continue;
            const eng::Affine2& m = list.transform_of(c);
            eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (eng::Vec2 q : probe.points(c)) {
                const eng::Vec2 t = m.apply(q);
                lo = {std::min(lo.x, t.x), std::min(lo.y, t.y)};
                hi = {std::max(hi.x, t.x), std::max(hi.y, t.y)};
            }
            out.push_back({keys[size_t(p)], {lo, hi - lo}, &c});
        }
        return out;
    }
    /** How many drawn tiles carry each key. */
    std::map<std::string, int> key_counts() {
        std::map<std::string, int> n;
        for (const DrawnTile& t : tiles()) ++n[t.key];
        return n;
    }

    QuilWorld* world = nullptr;

private:
    std::vector<std::string> _sets;
};

/** A layout with nothing on it but its base, "grass_dirt" side 0 unless changed. */
inline QuilMapLayout bare_layout() { return QuilMapLayout{}; }

}  // namespace ground_test
