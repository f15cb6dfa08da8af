// Monster strips: one body plan per kind of creature, coloured per species, bosses larger.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "families.h"

namespace assetgen {

namespace {

// Turns a table of species into sprite strips. write_monsters walks the table and asks frame for
// single pictures; frame derives the colour from the name, lets the species' body plan draw it
// facing right, and mirrors the result for the left. The plans take a phase ph in turns, where 1
// would be the same pose as 0, so a strip loops without a jump. Nothing is random or kept between
// calls: the same table gives the same pictures.
constexpr int FRAME = 112;  ///< square frames, feet at y 106
constexpr float TAU = 6.2831853f;

// A new plan also needs a case in frame, which has no default and would return an image with
// nothing drawn on it.
enum class Plan { Beast, Flyer, Serpent, Wisp, Golem };

// art is both the file name stem and the seed of the colour, so renaming a species also recolours
// it.
struct Species { const char* art; Plan plan; bool boss; };

const Species SPECIES[] = {
    {"dog", Plan::Beast, false}, {"monkey", Plan::Beast, false}, {"boar", Plan::Beast, false},
    {"monkey_boss", Plan::Beast, true}, {"hacphong", Plan::Beast, true}, {"linh_tho", Plan::Beast, false},
    {"da_lang", Plan::Beast, false}, {"xich_ho", Plan::Beast, false}, {"soi_gio_den", Plan::Beast, false},
    {"soi_nhiem", Plan::Beast, false}, {"tran_la_doc", Plan::Serpent, false}, {"dia_bun", Plan::Serpent, false},
    {"ma_troi_dam", Plan::Wisp, false}, {"cua_da", Plan::Golem, false}, {"sao_mau", Plan::Flyer, false},
    {"thach_khoi", Plan::Golem, false}, {"nhen_da_mat_ngoc", Plan::Beast, false},
    {"khoi_loi_quang_cu", Plan::Golem, true}, {"hac_phong_lang_vuong", Plan::Beast, true},
    {"linh_ho", Plan::Beast, false}, {"thi_luyen_thu", Plan::Beast, false}, {"thi_luyen_lang", Plan::Beast, false},
    {"thi_luyen_ho", Plan::Beast, false}, {"thi_luyen_thu_ho", Plan::Beast, true}, {"ong_doc", Plan::Flyer, false},
    {"ran_doc", Plan::Serpent, false}, {"soi", Plan::Beast, false}, {"gau_rung", Plan::Beast, false},
    {"soi_nanh_suong", Plan::Beast, false}, {"nhen_khe", Plan::Beast, false}, {"qua_da", Plan::Flyer, false},
    {"doi_den", Plan::Flyer, false}, {"ran_nuoc", Plan::Serpent, false}, {"coc_mom_doc", Plan::Beast, false},
    {"ran_bun_hai_dau", Plan::Serpent, true}, {"sau_reu_co_dai", Plan::Serpent, false},
    {"doi_hang_nanh_dong", Plan::Flyer, false}, {"nhiem_thu", Plan::Beast, false}, {"cu_cua_bia", Plan::Golem, false},
    {"luc_dang_hoa_thu", Plan::Beast, true}, {"binh_hai_ri_giap", Plan::Golem, false},
    {"qua_mat_do_nuot_hon", Plan::Flyer, true}, {"tuong_hon_cut_kich", Plan::Golem, false},
    {"hac_gio_canh_bac", Plan::Flyer, false}, {"ca_may_rang_chop", Plan::Serpent, false},
    {"cu_dieu_nuot_may", Plan::Flyer, true}, {"than_lan_dung_nham", Plan::Beast, false},
    {"nghe_than_hong", Plan::Beast, false}, {"phuong_tro_tan", Plan::Flyer, true},
    {"cu_tuong_bang_nanh", Plan::Beast, false}, {"ho_tuyet_tam_vi", Plan::Beast, false},
    {"bang_giao_ngu_dong", Plan::Serpent, true}, {"loi_dieu_sau_canh", Plan::Flyer, false},
    {"rirez_dien_ky_thu", Plan::Beast, false}, {"kiep_hon_tuong", Plan::Golem, true},
    {"thu_mon_thach_tuong", Plan::Golem, false}, {"tien_hai", Plan::Wisp, false},
    {"mong_hinh_thuy_to", Plan::Wisp, false}, {"bong_dinh_chin_muoi_chin", Plan::Wisp, true},
    {"hoi_tho_thuy_to", Plan::Wisp, false}, {"khue_vo_tuong", Plan::Golem, true},
};

// The unsigned product wraps at 32 bits by definition, so a name gives the same value on each
// build machine, which std::hash does not promise. The cast keeps a signed char from spreading its
// sign bit.
uint32_t hash(const char* s) {
    uint32_t h = 2166136261u;
    for (; *s; ++s) h = (h ^ uint8_t(*s)) * 16777619u;
    return h;
}

/** A strong, distinct colour per species from its name. */
Rgba body_colour(const char* art) {
    const uint32_t h = hash(art);
    // Shifts take different bits of the hash for each part. hue lies in 0 to below 6, sat in 0.45
    // to 0.74 and val in 0.55 to 0.84, which avoids greys and near-blacks.
    const float hue = (h % 360) / 60.0f, sat = 0.45f + (h >> 9) % 30 / 100.0f, val = 0.55f + (h >> 17) % 30 / 100.0f;
    // HSV to RGB: c is the spread between the strongest and weakest channel, x the middle one, m
    // the base added to each. With hue 3.5, sat 0.5 and val 0.6, c = 0.3, x = 0.15, m = 0.3 and
    // seg = 3, giving (0.3, 0.45, 0.6).
    const float c = val * sat, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = val - c;
    const int seg = int(hue) % 6;
    const float r[] = {c, x, 0, 0, x, c}, g[] = {x, c, c, x, 0, 0}, b[] = {0, 0, x, c, c, x};
    return {r[seg] + m, g[seg] + m, b[seg] + m, 1};
}

Ink ink(Rgba c, float w = 2) { return {c, {0.07f, 0.05f, 0.05f, 1}, w}; }

// Call after the head is drawn, or the head covers the eyes. Red marks a boss, pale yellow the
// rest.
void eyes(Image& img, P2 a, P2 b, bool boss) {
    const Rgba glow = boss ? Rgba{1, 0.25f, 0.15f, 1} : Rgba{1, 0.95f, 0.7f, 1};
    img.circle(a, 3, ink(glow, 1));
    img.circle(b, 3, ink(glow, 1));
}

/** Facing right; mirrored for the left; "down" shows the same side view. */
void beast(Image& img, Rgba col, bool boss, bool walking, float ph) {
    // Over the four walk frames sw is 0, 8, 0, -8 and bob 0, -3, 0, -3; negative y lifts the body
    // at each stride. Standing, both are 0 whatever ph is.
    const float sw = walking ? std::sin(ph * TAU) * 8 : 0, bob = walking ? -std::fabs(std::sin(ph * TAU)) * 3 : 0;
    for (int i = 0; i < 4; ++i) {
        // Neighbouring legs swing opposite ways. The upper end follows the bob while the foot
        // stays at y 104, so the animal does not leave the ground. Legs and tail come before the
        // body, which hides their joints.
        const float x = 34 + i * 14, s = (i % 2 ? 1 : -1) * sw;
        img.capsule({x, 78 + bob}, {x + s, 104}, 5, ink(col.shade(0.25f)));
    }
    img.capsule({22, 66 + bob}, {8, 50 + bob}, 4, ink(col.shade(0.1f)));  // tail
    img.ellipse({52, 70 + bob}, 30, 17, ink(col));
    img.ellipse({52, 78 + bob}, 20, 7, {col.shade(-0.35f), {}, 0});  // belly
    img.circle({84, 56 + bob}, 15, ink(col));
    img.polygon({{76, 45 + bob}, {80, 32 + bob}, {86, 44 + bob}}, ink(col.shade(0.2f)));
    img.ellipse({96, 62 + bob}, 8, 6, ink(col.shade(-0.2f)));  // snout
    eyes(img, {86, 53 + bob}, {92, 53 + bob}, boss);
    if (boss) img.polygon({{72, 44 + bob}, {66, 26 + bob}, {78, 40 + bob}}, ink({0.95f, 0.9f, 0.75f, 1}));
}

void flyer(Image& img, Rgba col, bool boss, bool, float ph) {
    // The walking flag is unused: a flyer flaps while idle too. At ph 0.25 the wing tips reach y
    // 25, at 0.75 they drop to 47.
    const float flap = std::sin(ph * TAU) * 14, y = 54 + std::sin(ph * TAU) * 3;
    img.polygon({{56, y}, {14, y - 18 - flap}, {24, y + 8}}, ink(col.shade(0.15f)));
    img.polygon({{56, y}, {98, y - 18 - flap}, {88, y + 8}}, ink(col.shade(0.15f)));
    img.ellipse({56, y + 4}, 16, 12, ink(col));
    img.circle({56, y - 10}, 9, ink(col.shade(-0.15f)));
    eyes(img, {52, y - 11}, {60, y - 11}, boss);
    // The shadow's y is fixed, so the body moves against it and reads as hovering.
    img.ellipse({56, 104}, 16, 3, {{0, 0, 0, 0.25f}, {}, 0});  // shadow below the hovering body
}

void serpent(Image& img, Rgba col, bool boss, bool walking, float ph) {
    // One full turn of ph shifts the wave by one period, so the walk loops.
    const float w = walking ? ph * TAU : 0;
    P2 prev{14, 96};
    for (int i = 1; i <= 7; ++i) {
        // The last two joints rise by 14 and 28 px to form the neck. Standing, joint 7 lands at
        // about (84, 68).
        const P2 cur{14.0f + i * 10, 96 - std::sin(w + i * 0.9f) * 5 - (i > 5 ? (i - 5) * 14 : 0)};
        img.capsule(prev, cur, 8 - i * 0.3f, ink(col));
        prev = cur;
    }
    // prev now holds the last joint, so the head follows the neck's movement.
    img.ellipse({prev.x + 8, prev.y - 4}, 13, 9, ink(col.shade(-0.1f)));
    eyes(img, {prev.x + 8, prev.y - 7}, {prev.x + 14, prev.y - 7}, boss);
    if (boss) {  // a second head
        // These coordinates are fixed: the second head stays still while the body waves below it.
        img.capsule({60, 90}, {50, 54}, 6, ink(col));
        img.ellipse({50, 50}, 11, 8, ink(col.shade(-0.1f)));
        eyes(img, {48, 47}, {54, 47}, boss);
    }
}

void wisp(Image& img, Rgba col, bool boss, bool, float ph) {
    // As with the flyer, the bobbing depends on ph alone, so it also shows when idle. The tail's
    // tip reaches y 104 at the lowest point.
    const float y = 56 + std::sin(ph * TAU) * 4;
    img.circle({56, y}, 30, {col.with_alpha(0.25f), {}, 0});
    img.polygon({{34, y}, {56, y + 44}, {78, y}}, ink(col.with_alpha(0.8f), 1.5f));
    img.circle({56, y}, 20, ink(col.shade(-0.3f), 1.5f));
    eyes(img, {49, y - 2}, {63, y - 2}, boss);
}

void golem(Image& img, Rgba col, bool boss, bool walking, float ph) {
    // The legs slide in opposite directions by up to 6 px and stay within the torso's width, 30 to
    // 82. The torso is drawn after them and covers their tops.
    const float sw = walking ? std::sin(ph * TAU) * 6 : 0;
    img.rect(38 + sw, 80, 14, 26, 4, ink(col.shade(0.3f)));
    img.rect(60 - sw, 80, 14, 26, 4, ink(col.shade(0.3f)));
    img.rect(30, 40, 52, 44, 8, ink(col));
    img.rect(18, 44, 14, 34, 5, ink(col.shade(0.15f)));
    img.rect(80, 44, 14, 34, 5, ink(col.shade(0.15f)));
    img.rect(40, 18, 32, 26, 6, ink(col.shade(-0.15f)));
    eyes(img, {50, 30}, {62, 30}, boss);
    // The crown spans x 40 to 72, the width of the head.
    if (boss) img.polygon({{40, 20}, {44, 6}, {56, 16}, {68, 6}, {72, 20}}, ink({1, 0.8f, 0.3f, 1}));
}

Image frame(const Species& sp, bool walking, float ph, bool left) {
    Image img(FRAME, FRAME);
    const Rgba col = body_colour(sp.art);
    switch (sp.plan) {
    case Plan::Beast: beast(img, col, sp.boss, walking, ph); break;
    case Plan::Flyer: flyer(img, col, sp.boss, walking, ph); break;
    case Plan::Serpent: serpent(img, col, sp.boss, walking, ph); break;
    case Plan::Wisp: wisp(img, col, sp.boss, walking, ph); break;
    case Plan::Golem: golem(img, col, sp.boss, walking, ph); break;
    }
    // Mirroring the finished picture means the plans need to know one direction only.
    return left ? img.mirrored() : img;
}

}  // namespace

void write_monsters(AssetSink& sink) {
    for (const auto& sp : SPECIES) {
        const std::string base = std::string("mon/") + sp.art;
        // Phases 0 and 0.25 are the middle and one extreme of the sine, the larger change for
        // plans that move while idle.
        std::vector<Image> idle{frame(sp, false, 0, false), frame(sp, false, 0.25f, false)};
        sink.strip(base + "_down_idle.png", idle, 3);
        for (bool left : {false, true}) {
            std::vector<Image> walk;
            // The phases are 0, 0.25, 0.5 and 0.75; adding 1 would repeat the first pose and make
            // the loop stutter.
            for (int i = 0; i < 4; ++i) walk.push_back(frame(sp, true, i / 4.0f, left));
            sink.strip(base + (left ? "_left_walk.png" : "_right_walk.png"), walk, 8);
        }
    }
}

}  // namespace assetgen
