/*
 * Turns the program's arguments into one Options value, giving up at the first argument it cannot
 * take. parse_options splits each argument at its "=" and passes key and value to apply, which
 * picks the field and a small parser for it; the parsers report malformed text by returning false.
 * Arguments act from left to right on the same object, so a --pos= after --formation= overrides
 * the formation's point, while one before it is lost. --kind= appends instead of replacing.
 */
#include "gallery_options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_strips.h"
#include "game/selftest/quil_selftest_formations.h"

namespace fx_gallery {

namespace {

// The copy is needed because strtod reads up to a terminating zero, which a view does not promise.
// The whole text must be consumed, so "1.5x" fails, as do empty text, "nan", "inf" and numbers too
// large for a double.
bool parse_double(std::string_view s, double& out) {
    const std::string text(s);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// The range is that of T: 3000000000 fails for an int field but fits the 64-bit seed. Trailing
// characters, as in "12px", fail too.
template <typename T>
bool parse_int(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

/** Numbers separated by sep. */
bool parse_list(std::string_view s, char sep, std::vector<double>& out) {
    out.clear();
    // An empty piece between separators fails, so "1,,2" is refused, but "1,2," ends the loop
    // after 2 and is accepted. On failure out keeps the values read so far.
    while (!s.empty()) {
        const size_t cut = s.find(sep);
        double v = 0;
        if (!parse_double(s.substr(0, cut), v)) return false;
        out.push_back(v);
        s = cut == std::string_view::npos ? std::string_view() : s.substr(cut + 1);
    }
    return !out.empty();
}

bool parse_point(std::string_view s, eng::Vec2& out) {
    std::vector<double> v;
    if (!parse_list(s, ',', v) || v.size() != 2) return false;
    out = {float(v[0]), float(v[1])};
    return true;
}

// Unlike parse_list, empty text is accepted and leaves no points, so --targets= clears targets set
// earlier. "10,20;30,40" gives two points.
bool parse_points(std::string_view s, std::vector<eng::Vec2>& out) {
    out.clear();
    while (!s.empty()) {
        const size_t cut = s.find(';');
        eng::Vec2 p;
        if (!parse_point(s.substr(0, cut), p)) return false;
        out.push_back(p);
        s = cut == std::string_view::npos ? std::string_view() : s.substr(cut + 1);
    }
    return true;
}

bool parse_color(std::string_view s, eng::Color& out) {
    std::vector<double> v;
    if (!parse_list(s, ',', v) || (v.size() != 3 && v.size() != 4)) return false;
    // Three values give an opaque colour; the components are not clamped.
    out = {float(v[0]), float(v[1]), float(v[2]), v.size() == 4 ? float(v[3]) : 1.0f};
    return true;
}

// An unknown name leaves o untouched. A formation without targets empties the target list but
// keeps the earlier end point, and its zoom counts only when positive.
bool apply_formation(std::string_view name, Options& o) {
    const quil_formations::Formation* f = quil_formations::find(name);
    if (!f) return false;
    o.pos = f->player;
    o.cam = f->cam;
    o.targets.assign(f->targets.begin(), f->targets.end());
    if (!f->targets.empty()) o.to = f->targets.front();
    if (f->zoom > 0) o.zoom = f->zoom;
    return true;
}

/** One "--name=value" or flag; false when it is not understood. */
bool apply(std::string_view key, std::string_view value, bool has_value, Options& o) {
    // Flags are recognised only without "=": --raised=1 goes on to the value options below and is
    // refused there.
    if (!has_value) {
        bool* flag = key == "raised"    ? &o.raised
                     : key == "sheet"   ? &o.sheet
                     : key == "card"    ? &o.card
                     : key == "phu"     ? &o.phu
                     : key == "blocked" ? &o.blocked
                                        : nullptr;
        if (flag) *flag = true;
        // This replaces kinds named earlier; a --kind= that comes later is still added.
        if (key == "all") o.kinds = all_kinds();
        return flag || key == "all";
    }
    if (key == "kind") {
        o.kinds.emplace_back(value);
        return true;
    }
    if (key == "k") return parse_list(value, ',', o.ks);
    if (key == "end_t") return parse_list(value, ',', o.end_ts);
    if (key == "shatter_t") return parse_list(value, ',', o.shatter_ts);
    if (key == "bolt_t") return parse_list(value, ',', o.bolt_ts);
    if (key == "phase") {
        // The value is stored before it is checked, which does no harm because parse_options
        // discards the whole object on failure.
        o.phase = value;
        return o.phase == "gather" || o.phase == "strike" || o.phase == "end" || o.phase == "fail";
    }
    if (key == "bolt") return parse_int(value, o.bolt);
    if (key == "bolts") return parse_int(value, o.bolts);
    if (key == "t") return parse_list(value, ',', o.ts);
    if (key == "pos") return parse_point(value, o.pos);
    if (key == "to") return parse_point(value, o.to.emplace());
    if (key == "targets") return parse_points(value, o.targets);
    if (key == "cam") return parse_point(value, o.cam.emplace());
    if (key == "formation") return apply_formation(value, o);
    if (key == "color") return parse_color(value, o.color.emplace());
    if (key == "out") {
        o.out = value;
        return !o.out.empty();
    }
    if (key == "dir") return parse_int(value, o.dir);
    if (key == "wt") return parse_int(value, o.wt);
    if (key == "clone") {
        // "a.png:0,0,64,64" splits at the first colon into a path and four region numbers; any
        // other count is refused. An empty value still sets clone, which the stage tells apart
        // from an absent one.
        const size_t cut = value.find(':');
        o.clone = std::string(value.substr(0, cut));
        // Keeps the region of an earlier --clone= from being applied to this picture.
        o.clone_region.clear();
        return cut == std::string_view::npos ||
               (parse_list(value.substr(cut + 1), ',', o.clone_region) && o.clone_region.size() == 4);
    }
    if (key == "seed") return parse_int(value, o.seed);
    // Both limits are inclusive. The sheet's buffer takes w × h × 4 bytes, so the upper one also
    // bounds memory.
    if (key == "w") return parse_int(value, o.w) && o.w >= 16 && o.w <= 8192;
    if (key == "h") return parse_int(value, o.h) && o.h >= 16 && o.h <= 8192;
    double d = 0;
    if (key == "scale" && parse_double(value, d)) {
        o.scale = float(d);
        return true;
    }
    // The stage divides by zoom, so zero and negative values are refused. A number that does not
    // parse falls through to the final false, here and for scale.
    if (key == "zoom" && parse_double(value, d) && d > 0) {
        o.zoom = float(d);
        return true;
    }
    return false;
}

}  // namespace

const std::vector<std::string>& all_kinds() {
    // Built on the first call and kept, so the returned reference stays valid. The prefixes are
    // part of the name: Stage::spawn chooses the call by "strip:", "projectile:" or "number:" and
    // uses the rest as the strip's name or the number's text.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> k = {"slash", "heal", "levelup", "projectile", "ring", "burst", "hit", "star"};
        for (const quil_fx::StripRow& row : quil_fx::FX_STRIPS) k.push_back("strip:" + std::string(row.name));
        for (const quil_fx::GlowKind& g : quil_fx::GLOW_KINDS) k.emplace_back(g.name);
        k.push_back("projectile:golden_arrow");
        k.push_back("projectile:kim_projectile");
        k.push_back("number:-1234");
        return k;
    }();
    return kinds;
}

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (const std::string& a : args) {
        std::string_view s = a;
        if (s.substr(0, 2) != "--") {
            error = "not an option: " + a;
            return std::nullopt;
        }
        s.remove_prefix(2);
        // Only the first "=" splits, so a value may contain more: --out=a=b gives "a=b".
        const size_t eq = s.find('=');
        const bool has_value = eq != std::string_view::npos;
        if (!apply(s.substr(0, eq), has_value ? s.substr(eq + 1) : std::string_view(), has_value, o)) {
            error = "bad option: " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop because the kinds or --card may come anywhere; a run without
    // arguments ends here too.
    if (o.kinds.empty() && !o.card) {
        error = "no --kind= given (or --all, or --card)";
        return std::nullopt;
    }
    return o;
}

}  // namespace fx_gallery
