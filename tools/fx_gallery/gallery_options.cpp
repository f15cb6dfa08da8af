#include "gallery_options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "game/fx/quil_fx_strips.h"

namespace fx_gallery {

namespace {

/** The self-test's formations: the player's point, the camera point and the targets, in order. */
struct Formation {
    std::string_view name;
    eng::Vec2 player;
    eng::Vec2 cam;
    std::vector<eng::Vec2> targets;
};

const std::vector<Formation>& formations() {
    static const std::vector<Formation> table = {
        {"truy-phong", {790, 940}, {960, 940}, {{1030, 850}, {1140, 960}, {1020, 1050}}},
        {"lien-chau", {760, 940}, {980, 940},
         {{1010, 790}, {1120, 850}, {990, 920}, {1130, 980}, {1030, 1050}, {1180, 1080}}},
        {"thien-vu", {720, 940}, {1010, 940},
         {{1030, 850}, {1130, 830}, {990, 930}, {1090, 940}, {1190, 930}, {1030, 1030}, {1140, 1040}}},
        {"loi-dieu", {650, 940}, {1030, 920},
         {{920, 760}, {1050, 720}, {1180, 780}, {1240, 930}, {1320, 1010}, {1180, 1080}, {1040, 1030}, {900, 1040},
          {960, 900}, {1100, 880}}},
        {"tinh-ha", {560, 880}, {980, 880},
         {{830, 760}, {950, 720}, {1070, 750}, {1190, 720}, {850, 870}, {970, 850}, {1090, 880}, {1210, 850},
          {880, 990}, {1000, 970}, {1120, 1000}, {1220, 970}}},
        {"tien-tran", {650, 940}, {980, 940},
         {{900, 820}, {1030, 790}, {1160, 830}, {950, 940}, {1080, 940}, {1210, 950}, {980, 1050}, {1120, 1060}}},
        {"kinh-hong", {800, 940}, {960, 920}, {{1010, 900}, {1090, 845}, {1125, 955}, {955, 975}, {1065, 1010}}},
        {"thanh-long", {730, 960}, {960, 900},
         {{930, 900}, {1060, 830}, {1150, 960}, {980, 1040}, {820, 1010}, {760, 870}}},
        {"kiem-tran", {600, 1010}, {960, 900},
         {{960, 900}, {1080, 845}, {1145, 955}, {1010, 1015}, {875, 1000}, {790, 920}, {855, 825}, {1065, 1045}}},
        {"kiem-ha", {960, 960}, {960, 930},
         {{930, 900}, {1040, 845}, {1130, 940}, {1010, 1030}, {870, 1010}, {770, 930}, {830, 830}, {1080, 1060},
          {1180, 860}, {720, 1010}, {960, 790}, {1150, 1030}}},
        {"sword-rain", {730, 960}, {730, 960}, {{930, 930}, {1010, 1010}, {990, 850}}},
        {"clone", {730, 960}, {730, 960},
         {{880, 850}, {1010, 850}, {1140, 850}, {880, 1010}, {1010, 1010}, {1140, 1010}}},
    };
    return table;
}

bool parse_double(std::string_view s, double& out) {
    const std::string text(s);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

template <typename T>
bool parse_int(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

/** Numbers separated by sep. */
bool parse_list(std::string_view s, char sep, std::vector<double>& out) {
    out.clear();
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
    out = {float(v[0]), float(v[1]), float(v[2]), v.size() == 4 ? float(v[3]) : 1.0f};
    return true;
}

bool apply_formation(std::string_view name, Options& o) {
    for (const Formation& f : formations()) {
        if (f.name != name) continue;
        o.pos = f.player;
        o.cam = f.cam;
        o.targets = f.targets;
        o.to = f.targets.front();
        return true;
    }
    return false;
}

/** One "--name=value" or flag; false when it is not understood. */
bool apply(std::string_view key, std::string_view value, bool has_value, Options& o) {
    if (!has_value) {
        bool* flag = key == "raised" ? &o.raised : key == "sheet" ? &o.sheet : nullptr;
        if (flag) *flag = true;
        if (key == "all") o.kinds = all_kinds();
        return flag || key == "all";
    }
    if (key == "kind") {
        o.kinds.emplace_back(value);
        return true;
    }
    if (key == "k") return parse_list(value, ',', o.ks);
    if (key == "t") return parse_list(value, ',', o.ts);
    if (key == "pos") return parse_point(value, o.pos);
    if (key == "to") return parse_point(value, o.to.emplace());
    if (key == "targets") return parse_points(value, o.targets);
    if (key == "formation") return apply_formation(value, o);
    if (key == "color") return parse_color(value, o.color.emplace());
    if (key == "out") {
        o.out = value;
        return !o.out.empty();
    }
    if (key == "dir") return parse_int(value, o.dir);
    if (key == "wt") return parse_int(value, o.wt);
    if (key == "seed") return parse_int(value, o.seed);
    if (key == "w") return parse_int(value, o.w) && o.w >= 16 && o.w <= 8192;
    if (key == "h") return parse_int(value, o.h) && o.h >= 16 && o.h <= 8192;
    double d = 0;
    if (key == "scale" && parse_double(value, d)) {
        o.scale = float(d);
        return true;
    }
    if (key == "zoom" && parse_double(value, d) && d > 0) {
        o.zoom = float(d);
        return true;
    }
    return false;
}

}  // namespace

const std::vector<std::string>& all_kinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> k = {"slash", "heal", "levelup", "projectile", "ring", "burst", "hit", "star"};
        for (const quil_fx::StripRow& row : quil_fx::FX_STRIPS) k.push_back("strip:" + std::string(row.name));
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
        const size_t eq = s.find('=');
        const bool has_value = eq != std::string_view::npos;
        if (!apply(s.substr(0, eq), has_value ? s.substr(eq + 1) : std::string_view(), has_value, o)) {
            error = "bad option: " + a;
            return std::nullopt;
        }
    }
    if (o.kinds.empty()) {
        error = "no --kind= given (or --all)";
        return std::nullopt;
    }
    return o;
}

}  // namespace fx_gallery
