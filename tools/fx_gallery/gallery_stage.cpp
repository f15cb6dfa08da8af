#include "gallery_stage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/ui/gui.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_layer.h"
#include "game/fx/quil_fx_strips.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_actor.h"
#include "gallery_options.h"

namespace fx_gallery {

namespace {

using eng::Color;
using eng::Vec2;

/** The flat ground: a dark field over the view with a grid every 100 world px. */
class GroundGrid : public eng::Node {
public:
    explicit GroundGrid(eng::Rect2 area) : eng::Node("ground"), _area(area) {}

protected:
    void draw(eng::Canvas& c) override {
        c.rect(_area, Color(0.14f, 0.19f, 0.15f));
        const Color line(0.2f, 0.26f, 0.21f);
        for (float x = std::ceil(_area.x / 100) * 100; x < _area.x + _area.w; x += 100)
            c.line({x, _area.y}, {x, _area.y + _area.h}, line, 2.0f);
        for (float y = std::ceil(_area.y / 100) * 100; y < _area.y + _area.h; y += 100)
            c.line({_area.x, y}, {_area.x + _area.w, y}, line, 2.0f);
    }

private:
    eng::Rect2 _area;
};

/** An opaque stand-in for a character, its feet on the node's position. */
class Figure : public eng::Node {
public:
    explicit Figure(Color body) : eng::Node("figure"), _body(body) {}

protected:
    void draw(eng::Canvas& c) override {
        c.rect({-16, -72, 32, 72}, _body);
        c.circle({0, -84}, 14, _body.lightened(0.25f));
    }

private:
    Color _body;
};

/** The spirit clone's body: --clone='s picture and region, the orb for an empty one, else the body
 *  frame of a fresh male actor as the combat presenter hands it over. */
eng::Json clone_record(const Options& o) {
    if (!o.clone) return QuilActor().body_frame();  // a fresh actor is male
    if (o.clone->empty()) return eng::Json::object();
    eng::Json r = {{"tex", *o.clone}};
    if (!o.clone_region.empty()) r["region"] = o.clone_region;
    return r;
}

}  // namespace

/** The band at the top of a sheet cell with the pose's label (at the bottom for a tribulation
 *  sky, whose storm hangs from the top). */
class LabelBand : public eng::Node {
public:
    LabelBand() : eng::Node("label") { set_z_index(eng::Node::Z_MAX); }
    std::string text;
    float width = 0;   /**< canvas px */
    float height = 0;  /**< canvas px */
    float shrink = 1;  /**< canvas px per cell px */
    bool bottom = false;

protected:
    void draw(eng::Canvas& c) override {
        if (text.empty()) return;
        const float y = bottom ? height - Stage::BAND * shrink : 0.0f;
        c.rect({0, y, width, Stage::BAND * shrink}, Color(0.05f, 0.05f, 0.06f));
        c.text(QuilStyle::font_bold(16 * shrink), Vec2{7 * shrink, y + 19 * shrink}, text, QuilStyle::INK);
    }
};

namespace {

/** The canvas of the pictures: the base canvas for a tribulation sky, whose band the layer places
 *  from it; else the picture's own size. */
Vec2 canvas_for(const Options& o) {
    const bool trib = std::find(o.kinds.begin(), o.kinds.end(), "trib") != o.kinds.end();
    return trib ? eng::Viewport::BASE_CANVAS : Vec2{float(o.w), float(o.h)};
}

}  // namespace

Stage::Stage(eng::FontLibrary& fonts, const Options& options) : _o(options), _canvas(canvas_for(options)) {
    _tree.use_clock(_clock);
    _gui = std::make_unique<eng::Gui>(_tree, fonts);
    QuilStyle::define_fonts(_gui->font_roles(), eng::Resources::packaged());
    _gui->font(QuilStyle::BOLD_ROLE, 16);  // resolves the role's file before the first label
    _gui->set_viewport_size(_canvas);
    build_world();
    _label = _tree.root().make_child<LabelBand>();
    _label->width = _canvas.x;
    _label->height = _canvas.y;
}

Stage::~Stage() = default;

void Stage::build_world() {
    auto* world = _tree.root().make_child<eng::Node>("world");
    world->set_y_sort(true);
    const Vec2 cam = _o.cam.value_or(_o.pos);
    world->set_scale({_o.zoom, _o.zoom});
    world->set_position(_canvas * 0.5f - cam * _o.zoom);  // as the world view places itself
    const Vec2 half = _canvas * (0.5f / _o.zoom);
    world->make_child<GroundGrid>(eng::Rect2(cam - half, half * 2.0f))->set_z_index(-10);
    _layer = world->make_child<QuilFxLayer>();
    _layer->reseed(_o.seed);
    world->make_child<Figure>(Color(0.36f, 0.33f, 0.42f))->set_position(_o.pos);
    for (Vec2 t : _o.targets) world->make_child<Figure>(Color(0.45f, 0.28f, 0.24f))->set_position(t);
}

void Stage::clear() {
    _layer->clear_all();
    _layer->set_processing(true);  // a sky's poses leave it paused
    _label->bottom = false;
    _layer->reseed(_o.seed);
    _age = 0.0;
    _lifetime = 0.0;
}

bool Stage::spawn(const std::string& kind) {
    const Vec2 pos = _o.raised ? _o.pos - Vec2{0, 62} : _o.pos;
    const Vec2 to = _o.to.value_or(pos + Vec2{300, 0});
    auto colour = [&](Color fallback) { return _o.color.value_or(fallback); };
    const std::string_view k = kind;
    if (k.rfind("strip:", 0) == 0 || k.rfind("projectile:", 0) == 0) {
        const bool flown = k[0] == 'p';
        const std::string_view name = k.substr(k.find(':') + 1);
        if (!quil_fx::find_strip(name)) return false;
        if (flown) _layer->spawn_projectile_strip(pos, to, name, _o.scale);
        else _layer->spawn_strip(pos, name, _o.dir, _o.scale);
    } else if (k.rfind("number:", 0) == 0) {
        _layer->spawn_number(pos, k.substr(7), colour({1.0f, 0.62f, 0.25f}), 24.0f * _o.scale);
    } else if (k == "burst") {
        _layer->spawn_burst(pos, colour({1.0f, 0.78f, 0.35f}));
    } else if (k == "ring") {
        _layer->spawn_ring(pos, colour({1.0f, 0.85f, 0.45f}));
    } else if (k == "hit") {
        _layer->spawn_fx(pos, k, _o.dir, "assets/fx/hit.png", colour({1.0f, 0.75f, 0.45f}));
    } else if (k == "slash" || k == "heal" || k == "levelup" || k == "projectile" || k == "star") {
        _layer->spawn_fx(pos, k, _o.dir, {}, colour({1.0f, 0.85f, 0.4f}));
    } else if (k == "trib") {
        spawn_trib();
        _label->bottom = true;  // the storm hangs from the top
        return true;
    } else if (quil_fx::glow_index(k) >= 0) {
        _layer->spawn_glow(k, pos, _o.dir, colour({1.0f, 0.85f, 0.4f}), _o.scale, to, _o.targets, clone_record(_o),
                           _o.wt);
    } else {
        return false;
    }
    _lifetime = _layer->active_numbers() > 0 ? _layer->numbers()[0].dur
                : _layer->active_fx() > 0   ? _layer->records()[0].dur
                                            : 0.0;
    return true;
}

void Stage::age_to(double t) {
    constexpr double STEP = 1.0 / 60.0;
    while (_age < t - 1e-12) {
        const double dt = std::min(STEP, t - _age);
        _clock.advance_ms(dt * 1000.0);
        _tree.step(dt);
        _age += dt;
    }
}

void Stage::set_label(const std::string& text, float shrink) {
    _label->text = text;
    _label->shrink = shrink;
    _label->queue_redraw();
}

bool Stage::render(eng::GlRenderer& renderer, Vec2 px, eng::Image& out) {
    renderer.render(_tree.draw(eng::Viewport::fit(px, _canvas)), px, {0, 0, 0, 1});
    return renderer.read_frame(out);
}

Counts Stage::counts() const {
    return {_layer->ground_layer()->draw_list().commands().size(), _layer->glow_layer()->draw_list().commands().size(),
            _layer->strips_node()->draw_list().commands().size(), _layer->draw_list().commands().size()};
}

size_t ink(const eng::Image& a, const eng::Image& b, int y0, int y1) {
    if (a.width != b.width || a.height != b.height) return 0;
    size_t n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint8_t *p = a.pixel(x, y), *q = b.pixel(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 12) ++n;
        }
    return n;
}

}  // namespace fx_gallery
