#pragma once
// The real effects layer in a scene tree, with the style kit's picture lookup over a null
// renderer's cache and fixture pictures in a temporary resource folder. Frames are stepped and
// drawn by hand; the four canvases are read back through DrawProbe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/resources.h"
#include "engine/render/image.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/texture_store.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_layer.h"
#include "game/fx/quil_fx_strips.h"
#include "game/fx/quil_fx_toolkit.h"
#include "game/ui/quil_style.h"
#include "support/draw_probe.h"
#include "support/temp_dir.h"

namespace fx_test {

/** A picture of cells side by side, each cell_w × h: its left half `left`, its right half clear. */
inline eng::Image strip_picture(int frames, int cell_w, int h, const uint8_t (&left)[4]) {
    eng::Image img;
    img.width = frames * cell_w;
    img.height = h;
    img.rgba.assign(size_t(img.width) * size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < img.width; ++x)
            if (x % cell_w < cell_w / 2)
                for (int c = 0; c < 4; ++c) img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4 + c] = left[c];
    return img;
}

/** Writes the strip picture of a FX_STRIPS row under dir (cells 8 px wide unless asked). */
inline bool write_strip(const std::filesystem::path& dir, std::string_view name, int cell_w = 8, int h = 8,
                        const uint8_t (&left)[4] = {255, 255, 255, 255}) {
    const quil_fx::StripRow* row = quil_fx::find_strip(name);
    if (!row) return false;
    std::filesystem::create_directories(dir / "assets/fx");
    return eng::save_png((dir / std::string(row->path)).string(), strip_picture(row->frames, cell_w, h, left),
                         eng::PngAlpha::Keep);
}

/** Picture lookups answered from a folder through a cache over store, for the rig's life. */
class TextureScope {
public:
    TextureScope(eng::TextureStore& store, const std::filesystem::path& dir) : _cache(store) {
        QuilStyle::use_textures(&_cache, eng::Resources(dir));
    }
    ~TextureScope() { QuilStyle::use_textures(nullptr, eng::Resources("")); }
    TextureScope(const TextureScope&) = delete;
    TextureScope& operator=(const TextureScope&) = delete;

private:
    eng::TextureCache _cache;
};

/** Both coordinates within tol. */
inline void expect_near(eng::Vec2 a, eng::Vec2 b, const std::string& what, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
}

/** A signature record as spawn_glow makes one, with a fixed seed, for calling painters directly. */
inline fx_record signature_record(std::string_view kind, eng::Vec2 pos, eng::Vec2 to,
                                  const std::vector<eng::Vec2>& targets = {}, float scale = 1.0f, int dir = 1,
                                  eng::Color colour = {1, 0.85f, 0.4f}) {
    fx_record r;
    r.kind = std::string(kind);
    r.kind_id = quil_fx::Kind::Signature;
    r.glow = int16_t(quil_fx::glow_index(kind));
    r.pos = r.from = pos;
    r.to = to;
    r.targets.assign(targets);
    r.scale = scale;
    r.dir = dir;
    r.color = colour;
    r.seed = 12.5;
    r.dur = quil_fx::glow_dur(kind);
    return r;
}

/** True when the last commands of `list` are exactly those of `tail` (ops, colours, widths, points). */
inline bool ends_with(const eng::DrawList& list, const eng::DrawList& tail) {
    const test::DrawProbe a(list), b(tail);
    if (b.size() == 0 || b.size() > a.size()) return false;
    const size_t off = a.size() - b.size();
    for (size_t i = 0; i < b.size(); ++i) {
        const eng::DrawCommand &x = a.commands()[off + i], &y = b.commands()[i];
        if (x.op != y.op || x.color != y.color || x.width != y.width) return false;
        const auto px = a.points(x), py = b.points(y);
        if (!std::equal(px.begin(), px.end(), py.begin(), py.end())) return false;
    }
    return true;
}

class LayerRig : public ::testing::Test {
protected:
    void SetUp() override {
        layer = tree.root().make_child<QuilFxLayer>();
        layer->reseed(7);
    }
    /** One frame: the step, then the drawing of every canvas that asked for it. */
    void frame(double dt) {
        tree.step(dt);
        draw();
    }
    void draw() { tree.draw(eng::Viewport::fit(eng::Viewport::BASE_CANVAS)); }

    test::DrawProbe main() const { return test::DrawProbe(layer->draw_list()); }
    test::DrawProbe strips() const { return test::DrawProbe(layer->strips_node()->draw_list()); }
    test::DrawProbe ground() const { return test::DrawProbe(layer->ground_layer()->draw_list()); }
    test::DrawProbe glow() const { return test::DrawProbe(layer->glow_layer()->draw_list()); }
    const fx_record& rec(size_t i = 0) const { return layer->records()[i]; }

    test::TempDir dir;
    eng::NullRenderer store;
    TextureScope textures{store, dir.path()};
    eng::SceneTree tree;
    QuilFxLayer* layer = nullptr;
};

/** The kind's main painter at age t, s, into list. */
inline const eng::DrawList& paint_at(eng::DrawList& list, const fx_record& r, double t) {
    list.clear();
    eng::Canvas c(list);
    quil_fx::route(r.glow).main(c, r, t / r.dur);
    return list;
}

/** The layer rig with the sword picture in its folder; without_sword() takes it away. */
class SwordRig : public LayerRig {
protected:
    void SetUp() override {
        LayerRig::SetUp();
        std::filesystem::create_directories(dir / "assets/td/mounts");
        ASSERT_TRUE(eng::save_png((dir / quil_fx::SWORD_PICTURE).string(), strip_picture(1, 48, 16, {200, 200, 200, 255})));
        with_sword.emplace(store, dir.path());
    }
    void without_sword() { with_sword.reset(); }
    void restore_sword() { with_sword.emplace(store, dir.path()); }

    std::optional<TextureScope> with_sword;
    eng::DrawList list;
};

/** Whether `bare` is `full` less each sword picture and the halo line drawn just before it (ops,
 *  colours and points), and `full` drew at least one. */
inline ::testing::AssertionResult same_but_swords(const eng::DrawList& full, const eng::DrawList& bare) {
    const test::DrawProbe f(full), b(bare);
    std::vector<const eng::DrawCommand*> kept;
    const auto& cmds = f.commands();
    for (size_t j = 0; j < cmds.size(); ++j) {
        const bool picture = cmds[j].flags & eng::draw_flag::Textured;
        const bool halo = j + 1 < cmds.size() && (cmds[j + 1].flags & eng::draw_flag::Textured);
        if (!picture && !halo) kept.push_back(&cmds[j]);
    }
    if (kept.size() == cmds.size()) return ::testing::AssertionFailure() << "no sword drawn";
    if (b.size() != kept.size())
        return ::testing::AssertionFailure() << b.size() << " commands, " << kept.size() << " wanted";
    for (size_t j = 0; j < kept.size(); ++j) {
        const eng::DrawCommand& c = b.commands()[j];
        const auto x = b.points(c), y = f.points(*kept[j]);
        if (c.op != kept[j]->op || c.color != kept[j]->color || !std::equal(x.begin(), x.end(), y.begin(), y.end()))
            return ::testing::AssertionFailure() << "command " << j << " differs";
    }
    return ::testing::AssertionSuccess();
}

/** Whether `part`'s commands appear, one after the other, somewhere in `list` (ops, colours and
 *  points within 1e-4; a part drawn apart at the same age may differ in the last bits). */
inline bool contains(const eng::DrawList& list, const eng::DrawList& part) {
    const test::DrawProbe a(list), b(part);
    auto near = [](float x, float y) { return std::abs(x - y) <= 1e-4f; };
    auto same = [&](const eng::DrawCommand& x, const eng::DrawCommand& y) {
        if (x.op != y.op || x.point_count != y.point_count || !near(x.width, y.width)) return false;
        if (!near(x.color.r, y.color.r) || !near(x.color.g, y.color.g) || !near(x.color.b, y.color.b) ||
            !near(x.color.a, y.color.a))
            return false;
        const auto px = a.points(x), py = b.points(y);
        for (size_t i = 0; i < px.size(); ++i)
            if (!near(px[i].x, py[i].x) || !near(px[i].y, py[i].y)) return false;
        return true;
    };
    if (b.size() == 0 || b.size() > a.size()) return false;
    for (size_t off = 0; off + b.size() <= a.size(); ++off) {
        size_t i = 0;
        while (i < b.size() && same(a.commands()[off + i], b.commands()[i])) ++i;
        if (i == b.size()) return true;
    }
    return false;
}

/** n targets 150 px apart in x from (200, 900), so a drawing's owner is read from its centre. */
inline std::vector<eng::Vec2> row_of_targets(int n) {
    std::vector<eng::Vec2> t;
    for (int i = 0; i < n; ++i) t.push_back({200.0f + 150.0f * float(i), 900.0f});
    return t;
}

/** A closed stroke of exactly this many points and width: the strikes' rings. */
inline bool ring_of(const eng::DrawCommand& c, uint32_t points, float width) {
    return c.op == eng::DrawOp::Stroke && (c.flags & eng::draw_flag::Closed) && c.point_count == points &&
           c.width == width;
}

/** One element of a strike's timeline: which strokes draw it, and when target i shows it. */
struct TimelineElement {
    const char* name;
    bool (*is)(const test::DrawProbe&, const eng::DrawCommand&);
    bool (*shown)(size_t i, double t);
};

/** Paints r (its targets row_of_targets(targets)) every 0.01 s, between the timeline's edges,
 *  and checks that each target shows each element once exactly while it should. */
inline void expect_timeline(const fx_record& r, size_t targets, std::span<const TimelineElement> elements) {
    eng::DrawList list;
    for (int step = 0; step < int(std::lround(r.dur * 100)); ++step) {
        const double t = 0.005 + 0.01 * step;
        const test::DrawProbe p(paint_at(list, r, t));
        for (const TimelineElement& e : elements) {
            std::vector<int> seen(targets, 0);
            for (const eng::DrawCommand& c : p.commands()) {
                if (!e.is(p, c)) continue;
                float x = 0;
                for (eng::Vec2 q : p.points(c)) x += q.x / float(c.point_count);
                const long i = std::lround((x - 200.0f) / 150.0f);
                if (i >= 0 && size_t(i) < targets) ++seen[size_t(i)];
            }
            for (size_t i = 0; i < targets; ++i)
                ASSERT_EQ(seen[i], e.shown(i, t) ? 1 : 0)
                    << targets << " targets: " << e.name << " of target " << i << " at " << t;
        }
    }
}

}  // namespace fx_test
