// The effect gallery: renders effects of the real effects layer over a stand-in world at chosen
// ages and writes them as pictures, one per pose or one contact sheet per kind.
//   fx_gallery --kind=slash --k=0.1,0.5,0.9 [--sheet] [--out=folder] [--w=1280 --h=720] …
//   fx_gallery --card      (each routine of the drawing kit once)
//   fx_gallery --kind=trib --phase=strike --bolt_t=0,0.35 [--phu --blocked --bolt=5 --bolts=10]
//              (a tribulation sky, posed by writing its t, end_t, shatter_t and bolt_t)
// Prints one line per pose and ends with FX GALLERY OK, or FX GALLERY FAIL (exit 1) for an
// unknown kind, a picture that cannot be written or a sheet without any ink.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/resources.h"
#include "engine/platform/window.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/render/texture_cache.h"
#include "game/ui/quil_style.h"
#include "gallery_card.h"
#include "gallery_options.h"
#include "gallery_stage.h"

namespace {

using namespace fx_gallery;

std::string slug(const std::string& kind) {
    std::string s;
    for (char c : kind) s += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    return s;
}

/** The poses as asked: progress values (--k=, else eight spread over the life) or ages (--t=). */
struct Poses {
    std::vector<double> values;
    bool progress = true;
};

Poses poses_of(const Options& o) {
    if (o.ks.empty() && !o.ts.empty()) return {o.ts, false};
    return {o.ks.empty() ? std::vector<double>{0.02, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 0.98} : o.ks, true};
}

/** The poses' ages in s, ascending. */
std::vector<double> ages(const Poses& p, double lifetime) {
    std::vector<double> t;
    for (double v : p.values) t.push_back(p.progress ? std::clamp(v, 0.0, 1.0) * lifetime : std::max(v, 0.0));
    std::sort(t.begin(), t.end());
    return t;
}

struct Grid {
    int cols = 1, rows = 1;
    eng::Vec2 cell;  /**< px */
};

/** A square grid of cells of the sheet's own aspect; the last rows may stay empty. */
Grid grid_for(size_t n, int w, int h) {
    Grid g;
    g.cols = std::max(1, int(std::ceil(std::sqrt(double(n)))));
    g.rows = int((n + size_t(g.cols) - 1) / size_t(g.cols));
    g.cell = {float(w / g.cols), float(h / g.cols)};
    return g;
}

void blit(const eng::Image& src, eng::Image& dst, int x0, int y0) {
    for (int y = 0; y < src.height && y0 + y < dst.height; ++y) {
        const int n = std::min(src.width, dst.width - x0);
        uint8_t* row = dst.rgba.data() + (size_t(y0 + y) * size_t(dst.width) + size_t(x0)) * 4;
        if (n > 0) std::copy_n(src.pixel(0, y), size_t(n) * 4, row);
    }
}

void print_pose(const std::string& kind, double t, const std::string& file, int w, int h, const Counts& c,
                size_t ink_px) {
    std::printf("[fx_gallery] kind=%s t=%.3f file=%s size=%dx%d ground=%zu glow=%zu strips=%zu main=%zu ink=%zu\n",
                kind.c_str(), t, file.c_str(), w, h, c.ground, c.glow, c.strips, c.main, ink_px);
}

/** The pictures' file stem: the kind, and for a tribulation sky the calls that made it. */
std::string stem_of(const Options& o, const std::string& kind) {
    if (kind != "trib") return "fx_" + slug(kind);
    return "fx_trib_" + o.phase + (o.phu ? "_phu" : "") + (o.blocked ? "_blocked" : "") +
           (o.bolt != 1 || o.bolts != 10 ? "_b" + std::to_string(o.bolt) + "of" + std::to_string(o.bolts) : "");
}

/** Renders every pose of one kind; false on a failure that fails the run. */
bool show_kind(Stage& stage, eng::GlRenderer& renderer, const Options& o, const std::string& kind) {
    const bool trib = kind == "trib";  // posed by its fields, not aged
    const Poses asked = poses_of(o);
    const size_t count = trib ? stage.trib_poses() : asked.values.size();
    const Grid g = o.sheet ? grid_for(count, o.w, o.h) : Grid{1, 1, {float(o.w), float(o.h)}};
    const int band = o.sheet ? int(std::ceil(Stage::BAND)) : 0;  // cell px
    eng::Image reference, frame, sheet;
    // The ground and figures alone, for the ink count.
    stage.clear();
    stage.set_label({}, float(g.cols));
    if (!stage.render(renderer, g.cell, reference)) return false;
    if (!stage.spawn(kind)) {
        std::printf("[fx_gallery] unknown kind: %s\n", kind.c_str());
        return false;
    }
    const std::vector<double> poses = trib ? std::vector<double>(count) : ages(asked, stage.lifetime());
    sheet.width = o.w;
    sheet.height = o.h;
    sheet.rgba.assign(size_t(o.w) * size_t(o.h) * 4, 0);
    const std::string stem = stem_of(o, kind);
    const std::string sheet_file = o.out + "/" + stem + ".png";
    size_t total_ink = 0;
    for (size_t i = 0; i < poses.size(); ++i) {
        std::string label;
        if (trib) {
            label = stage.pose_trib(i);
        } else {
            stage.age_to(poses[i]);
            char text[96];
            std::snprintf(text, sizeof text, "%s  t=%.2f s  k=%.2f", kind.c_str(), poses[i],
                          stage.lifetime() > 0 ? poses[i] / stage.lifetime() : 0.0);
            label = text;
        }
        stage.set_label(o.sheet ? label : "", float(g.cols));
        if (!stage.render(renderer, g.cell, frame)) return false;
        const size_t px = trib ? ink(frame, reference, 0, frame.height - band) : ink(frame, reference, band);
        total_ink += px;
        std::string file = sheet_file;
        if (o.sheet) {
            blit(frame, sheet, int(i % size_t(g.cols)) * int(g.cell.x), int(i / size_t(g.cols)) * int(g.cell.y));
        } else {
            char name[64];
            if (trib) std::snprintf(name, sizeof name, "_%zu.png", i);
            else std::snprintf(name, sizeof name, "_t%.3f.png", poses[i]);
            file = o.out + "/" + stem + name;
            if (!eng::save_png(file, frame)) return false;
        }
        print_pose(kind, stage.age(), file, o.sheet ? o.w : frame.width, o.sheet ? o.h : frame.height, stage.counts(),
                   px);
    }
    if (!o.sheet) return true;
    if (!eng::save_png(sheet_file, sheet)) return false;
    if (total_ink == 0) std::printf("[fx_gallery] no ink on the sheet of %s\n", kind.c_str());
    return total_ink > 0;
}

/** The drawing kit's card, written as fx_card.png. */
bool show_card(eng::GlRenderer& renderer, eng::FontLibrary& fonts, const Options& o) {
    eng::Image card, blank;
    if (!render_card(renderer, fonts, o.w, o.h, card)) return false;
    const std::string file = o.out + "/fx_card.png";
    if (!eng::save_png(file, card)) return false;
    blank.width = card.width;
    blank.height = card.height;
    blank.rgba.assign(card.rgba.size(), 0);
    std::printf("[fx_gallery] kind=card t=0.000 file=%s size=%dx%d ink=%zu\n", file.c_str(), card.width, card.height,
                ink(card, blank));
    return true;
}

int run(const Options& o) {
    std::error_code ec;
    // Galleries run side by side may make the same parent folder at once, and the one that loses
    // that race is told so: it tries again.
    for (int tries = 0; tries < 3 && !std::filesystem::is_directory(o.out, ec); ++tries)
        std::filesystem::create_directories(o.out, ec);
    auto window = eng::Window::create({"fx gallery", o.w, o.h, eng::WindowVisibility::Hidden});
    if (!window) return 1;
    eng::FontLibrary fonts;
    auto renderer = eng::GlRenderer::create(fonts);
    if (!renderer) return 1;
    const eng::Resources resources = eng::Resources::packaged();
    eng::TextureCache textures(*renderer);
    QuilStyle::use_textures(&textures, resources);
    bool ok = true;
    if (o.card) ok = show_card(*renderer, fonts, o);
    {
        Stage stage(fonts, o);
        for (const std::string& kind : o.kinds) ok = show_kind(stage, *renderer, o, kind) && ok;
    }
    QuilStyle::use_textures(nullptr, resources);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = parse_options(std::vector<std::string>(argv + 1, argv + argc), error);
    const int code = options ? run(*options) : 1;
    if (!options) std::printf("[fx_gallery] %s\n", error.c_str());
    std::printf(code == 0 ? "FX GALLERY OK\n" : "FX GALLERY FAIL\n");
    return code;
}
