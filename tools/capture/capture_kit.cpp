/*
 * Runs a scene off screen and turns moments of it into PNG files and printed lines that end in an
 * exit code. The kit builds window, renderer, tree, interface, textures and app in that order;
 * without a window or renderer the app stays null, and stepping and sizing do nothing. A tool
 * picks a folder, builds nodes under the root, moves time on with wait() or frames(), then
 * captures. Each capture reports to the reporter, whose failure count feeds the verdict, so the
 * verdict has to come last.
 */
#include "capture_kit.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <system_error>

#include "engine/app/app.h"
#include "engine/io/resources.h"
#include "engine/platform/window.h"
#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_actor.h"

namespace capture {

// Scans to the end instead of stopping at a match, so a later option replaces an earlier one:
// --w=1 --w=2 gives "2". "--w=" gives an empty string, which is not the same as no value, and
// "--w" without the equals sign is not matched.
std::optional<std::string> last_option(const std::vector<std::string>& args, std::string_view name) {
    const std::string key = "--" + std::string(name) + "=";
    std::optional<std::string> value;
    for (const std::string& a : args)
        if (a.rfind(key, 0) == 0) value = a.substr(key.size());
    return value;
}

bool make_folder(const std::filesystem::path& dir) {
    std::error_code ec;
    // The error code keeps these calls from throwing; its value is not read. The result rests on
    // the last is_directory(), so a folder made meanwhile by another process counts as success.
    for (int tries = 0; tries < 3 && !std::filesystem::is_directory(dir, ec); ++tries)
        std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

std::string text_of(eng::Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", double(p.x), double(p.y));
    return buf;
}

std::string text_of(const eng::Rect2& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f, %.1f)", double(r.x), double(r.y), double(r.w), double(r.h));
    return buf;
}

// ---- Reporter -----------------------------------------------------------------------------------

void Reporter::picture(std::string_view tag, const std::filesystem::path& path, bool written, eng::Vec2 size,
                       std::string_view prefix, std::string_view suffix) {
    const std::string abs = std::filesystem::absolute(path).string();
    if (!written) {
        // Kept for verdict(), which then fails even when the tool's own checks passed.
        ++_failed;
        err << "picture not written: " << abs << std::endl;
        return;
    }
    out << "[" << tag << "] " << prefix << abs << " " << int(size.x) << "x" << int(size.y) << suffix << std::endl;
}

int Reporter::verdict(bool ok, std::string_view ok_line, std::string_view fail_line) {
    const bool pass = ok && _failed == 0;
    out << (pass ? ok_line : fail_line) << std::endl;
    return pass ? 0 : 1;
}

// ---- Kit ----------------------------------------------------------------------------------------

Kit::Kit(std::string_view title, std::ostream& out, std::ostream& err)
    : report(out, err), resource_root(eng::Resources::packaged().root()) {
    _window = eng::Window::create({std::string(title), WIDTH, HEIGHT, eng::WindowVisibility::Hidden});
    _fonts = std::make_unique<eng::FontLibrary>();
    if (_window) _renderer = eng::GlRenderer::create(*_fonts);
    // On this path _tree and _gui stay null as well as _app, so root(), tree() and gui() may be
    // used only once ready() is true.
    if (!_renderer) return;
    _tree = std::make_unique<eng::SceneTree>();
    _gui = std::make_unique<eng::Gui>(*_tree, *_fonts);
    const eng::Resources resources = eng::Resources::packaged();
    QuilStyle::define_fonts(_gui->font_roles(), resources);
    _textures = std::make_unique<eng::TextureCache>(*_renderer);
    // The style kit gets a bare pointer to a cache this object owns, so the destructor has to take
    // it back.
    QuilStyle::use_textures(_textures.get(), resources);
    eng::AppOptions options;
    options.fixed_step = STEP;
    _app = std::make_unique<eng::App>(*_tree, _clock, eng::AppDevices{_window.get(), nullptr, _renderer.get()},
                                      options);
}

Kit::~Kit() {
    // The textures are made only after the renderer check, so null here means the style kit was
    // never given a pointer.
    if (!_textures) return;
    // The scene goes before the pictures it draws with.
    _app.reset();
    _gui.reset();
    _tree.reset();
    // Withdrawn while _textures still exists. The members left are then destroyed in reverse order
    // of declaration: textures, renderer, fonts, window.
    QuilStyle::use_textures(nullptr, eng::Resources::packaged());
}

eng::Node& Kit::root() { return _tree->root(); }

void Kit::set_size(int w, int h) {
    if (!_app) return;
    _window->set_pixel_size(w, h);
    // Read back from the window, so canvas and interface agree with the size it reports even if
    // that differs from w x h.
    const eng::Vec2 pixels = _window->pixel_size();
    _app->set_canvas(pixels);
    _gui->set_viewport_size(pixels);
}

void Kit::frames(int n) {
    for (int i = 0; i < n && _app; ++i) _app->step_frame();
}

// The step count is rounded up, so 0.01 s still takes one step. The small amount subtracted first
// keeps a rounding error in the division from adding a step: 1.2 s gives 72, not 73. Zero or
// negative s takes none.
void Kit::wait(double s) {
    // Stepped without drawing: only the frames a picture is taken from need the renderer, and a
    // world frame's drawing is what costs.
    const int n = int(std::ceil(s / STEP - 1e-6));
    for (int i = 0; i < n && _app; ++i) {
        // The clock moves by the same amount as the tree, in ms here and in seconds there;
        // changing one alone would let the two times drift apart.
        _clock.advance_ms(STEP * 1000.0);
        _tree->step(STEP);
    }
}

bool Kit::make_picture_folder() {
    if (make_folder(_folder)) return true;
    report.err << "folder not made: " << std::filesystem::absolute(_folder).string() << std::endl;
    return false;
}

bool Kit::capture(std::string_view tag, const std::string& file, std::string_view prefix, std::string_view suffix) {
    // These frames also step the scene, so it is slightly further on in the picture than when
    // capture() was called.
    frames(2);
    eng::Image image;
    const std::filesystem::path path = _folder / file;
    // Each part runs only if the one before succeeded: no read without a renderer, no file without
    // a read. A failure is also counted by the reporter, so callers may ignore the return value.
    const bool written = _renderer && _renderer->read_frame(image) && eng::save_png(path.string(), image);
    report.picture(tag, path, written, {float(image.width), float(image.height)}, prefix, suffix);
    return written;
}

// ---- characters ---------------------------------------------------------------------------------

eng::Json weapon_look(int weapon_type, std::string_view skin) {
    eng::Json look = {{"skin", std::string(skin)}};
    if (weapon_type > 0) look["weapon"] = {{"type", weapon_type}, {"tier", 1}, {"grade", 2}, {"enhance", 5}};
    return look;
}

QuilActor* make_character(eng::Node& parent, const CharacterSpec& spec) {
    auto* a = parent.make_child<QuilActor>();
    a->setup("player", spec.id, spec.name, "", {0.4f, 0.6f, 0.5f}, {0.96f, 0.77f, 0.33f}, spec.height);
    a->gender = spec.gender;
    a->element = spec.element;
    a->set_visual(spec.look);
    a->set_facing_name(spec.facing);
    a->act = spec.act;
    a->set_position(spec.pos);
    a->set_processing(spec.processing);
    return a;
}

// ---- backdrop and captions ----------------------------------------------------------------------

void Backdrop::draw(eng::Canvas& c) {
    c.rect({0, 0, 1280, 720}, {0.3f, 0.48f, 0.26f});
    // The multipliers share no factor with 1280 or 720, which scatters the strokes without a
    // random source, the same in each run. Stroke 10 starts at 1370 % 1280 = 90, 890 % 720 = 170.
    for (int i = 0; i < 260; ++i) {
        const eng::Vec2 p{float(137 * i % 1280), float(89 * i % 720)};
        c.line(p, p + eng::Vec2{3, -9}, {0.36f, 0.56f, 0.3f}, 2.0f);
    }
    if (_road == Road::None) return;
    c.rect({0, 470, 1280, 120}, {0.55f, 0.44f, 0.3f});
    if (_road == Road::BandWithEdge) c.rect({0, 470, 1280, 8}, {0.45f, 0.35f, 0.23f});
}

void CaptionLayer::add(Caption caption) {
    // Without a tree or an interface the width keeps the caller's value, 0 by default, and a
    // centred caption would start at its centre point. Put the layer in the tree before adding
    // captions.
    eng::Gui* gui = tree() ? tree()->gui() : nullptr;
    if (gui) caption.width = gui->fonts().measure(gui->font(QuilStyle::BOLD_ROLE, caption.size), caption.text);
    _captions.push_back(std::move(caption));
    queue_redraw();
}

void CaptionLayer::add_centred(std::string text, eng::Vec2 at, float size, eng::Color fill) {
    Caption c;
    c.text = std::move(text);
    c.at = at;
    c.size = size;
    c.fill = fill;
    add(std::move(c));
}

void CaptionLayer::add_shadowed(std::string text, eng::Vec2 at, float size) {
    Caption c;
    c.text = std::move(text);
    c.at = at;
    c.size = size;
    c.align = Caption::Align::Left;
    c.edge = Caption::Edge::Shadow;
    add(std::move(c));
}

void CaptionLayer::add_below(const QuilActor& actor, std::string text, float below, float size) {
    add_centred(std::move(text), actor.position() + eng::Vec2{0, below}, size);
}

void CaptionLayer::clear() {
    _captions.clear();
    queue_redraw();
}

void CaptionLayer::draw(eng::Canvas& c) {
    for (const Caption& cap : _captions) {
        // A centred caption starts half its measured width to the left: at x 640 with width 100 it
        // starts at 590.
        const eng::Vec2 at = cap.align == Caption::Align::Centre ? cap.at - eng::Vec2{cap.width * 0.5f, 0} : cap.at;
        const eng::Font font = QuilStyle::font_bold(cap.size);
        if (cap.edge == Caption::Edge::Shadow) {
            c.text(font, at + eng::Vec2{2, 2}, cap.text, {0, 0, 0, 0.9f});
            c.text(font, at, cap.text, cap.fill);
        } else {
            c.text(font, at, cap.text, cap.fill, 6.0f, {0, 0, 0, 0.8f});
        }
    }
}

}  // namespace capture
