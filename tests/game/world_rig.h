#pragma once
// A scene tree with the interface toolkit and the style kit's fonts, pictures loaded through the
// style kit into a texture cache on the null renderer, and an optional temporary resource folder
// that stands in for the packaged one. Nodes are drawn with the tree's real draw pass, so a
// test reads exactly what a node recorded. WorldViewRig adds a world view and a main controller.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/image.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/gui.h"
#include "game/core/quil_main.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world.h"
#include "support/dispatch_harness.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"

namespace world_test {

class WorldRig {
public:
    static constexpr double DT = 1.0 / 60.0;

    WorldRig() {
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        use_store(null_store);
    }
    ~WorldRig() {
        QuilStyle::use_textures(nullptr, eng::Resources::packaged());
        if (temp) eng::Resources::set_packaged_root({});
    }
    WorldRig(const WorldRig&) = delete;
    WorldRig& operator=(const WorldRig&) = delete;

    /** Pictures load into store from now on (a GL renderer for pixel tests); the cache starts anew. */
    void use_store(eng::TextureStore& store) {
        cache = std::make_unique<eng::TextureCache>(store);
        QuilStyle::use_textures(cache.get(), eng::Resources::packaged());
    }
    /** Makes a fresh temporary folder the packaged resources; returns its path. */
    const std::filesystem::path& use_temp_resources() {
        temp = std::make_unique<test::TempDir>();
        eng::Resources::set_packaged_root(temp->path());
        QuilStyle::use_textures(cache.get(), eng::Resources::packaged());
        return temp->path();
    }
    /** Writes a w x h picture of one colour under the resource folder (folders made as needed). */
    bool write_picture(const std::string& rel, int w, int h, eng::Color c = {0.5f, 0.5f, 0.5f, 1.0f}) const {
        const std::filesystem::path full = eng::Resources::packaged().root() / rel;
        std::filesystem::create_directories(full.parent_path());
        eng::Image img;
        img.width = w;
        img.height = h;
        img.rgba.resize(size_t(w) * size_t(h) * 4);
        for (size_t i = 0; i < img.rgba.size(); i += 4) {
            img.rgba[i] = uint8_t(c.r * 255.0f + 0.5f);
            img.rgba[i + 1] = uint8_t(c.g * 255.0f + 0.5f);
            img.rgba[i + 2] = uint8_t(c.b * 255.0f + 0.5f);
            img.rgba[i + 3] = uint8_t(c.a * 255.0f + 0.5f);
        }
        return eng::save_png(full.string(), img);
    }

    void frame(double dt = DT) { tree.step(dt); }
    void frames(int n, double dt = DT) {
        for (int i = 0; i < n; ++i) tree.step(dt);
    }
    /** Runs the draw pass over a 1280 x 720 canvas and hands back what node recorded. */
    const eng::DrawList& drawn(const eng::Node& node) {
        tree.draw(eng::Viewport::fit(eng::Viewport::BASE_CANVAS));
        return node.draw_list();
    }

    eng::SceneTree tree;
    eng::FontLibrary fonts;
    eng::Gui gui{tree, fonts};
    eng::NullRenderer null_store;
    std::unique_ptr<eng::TextureCache> cache;
    std::unique_ptr<test::TempDir> temp;
};

/**
 * A real world view at the root of the rig's tree, and a main controller wired to it with the
 * recording doubles for every other collaborator. The tree runs on a manual clock.
 */
class WorldViewRig : public WorldRig {
public:
    WorldViewRig() {
        tree.use_clock(clock_ms);
        world = tree.root().make_child<QuilWorld>();
        world->reseed(7);
        main = std::make_unique<QuilMain>(QuilMainPorts{&net, world, &hud, &panels, &screens, &defs, &clock});
    }
    ~WorldViewRig() { main.reset(); }

    /** Parses like the network client and dispatches. */
    void feed(std::string_view text) {
        auto msg = eng::parse_json(text);
        if (msg && msg->is_object()) main->_on_message(*msg);
    }
    /** Every line of tests/fixtures/messages/<name> is one message. */
    void feed_fixture_lines(std::string_view name) {
        std::istringstream lines(DispatchHarness::fixture_text(name));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) feed(line);
        }
    }

    eng::Clock clock_ms{eng::ClockMode::Manual};
    CallLog log;
    RecordingHud hud{log};
    RecordingPanels panels{log};
    RecordingNet net{log};
    RecordingScreens screens{log};
    FakeDefs defs;
    ManualClock clock;
    QuilWorld* world = nullptr;
    std::unique_ptr<QuilMain> main;
};

/** One text command as recorded. */
struct DrawnText {
    std::string text;
    eng::Vec2 baseline_left;
    float size = 0.0f;
    float outline = 0.0f;
    eng::Color color;
    eng::Color outline_color;
};

inline std::vector<DrawnText> texts_of(const eng::DrawList& list) {
    std::vector<DrawnText> out;
    for (const eng::DrawCommand& c : list.commands()) {
        if (c.op != eng::DrawOp::Text) continue;
        out.push_back({list.text().substr(c.aux, c.aux_count), list.points()[c.points], c.width, c.outline, c.color,
                       list.colors()[c.colors]});
    }
    return out;
}

/** The mean of a command's points (its UV half excluded), in the node's coordinates. */
inline eng::Vec2 centre_of(const eng::DrawList& list, const eng::DrawCommand& c) {
    eng::Vec2 sum;
    for (uint32_t i = 0; i < c.point_count; ++i) sum += list.points()[c.points + i];
    return c.point_count ? sum / float(c.point_count) : sum;
}

/** A command's points as recorded. */
inline std::vector<eng::Vec2> points_of(const eng::DrawList& list, const eng::DrawCommand& c) {
    return {list.points().begin() + c.points, list.points().begin() + c.points + c.point_count};
}

}  // namespace world_test
