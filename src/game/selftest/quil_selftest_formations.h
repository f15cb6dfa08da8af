#pragma once
// The target formations of the effect scenes, by the name of their single-check mode (without
// "--" and "-only"), plus the full run's sword-rain and spirit-clone lists: the player's point,
// the camera point and the targets in order, all in world px. The self-test's effect modes place
// their wolves on them and the effects gallery (--formation=) and benchmarks draw the same scenes,
// so each point list exists once.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace quil_formations {

/** One formation; targets empty for the tribulation sky. */
struct Formation {
    std::string_view name;
    eng::Vec2 player;
    eng::Vec2 cam;
    std::span<const eng::Vec2> targets;
    float zoom = 0.0f;  /**< the view's zoom in the scene; 0: the view's own */
};

using V = eng::Vec2;
inline constexpr std::array<V, 3> TRUY_PHONG{{{1030, 850}, {1140, 960}, {1020, 1050}}};
inline constexpr std::array<V, 6> LIEN_CHAU{{{1010, 790}, {1120, 850}, {990, 920}, {1130, 980}, {1030, 1050}, {1180, 1080}}};
inline constexpr std::array<V, 7> THIEN_VU{
    {{1030, 850}, {1130, 830}, {990, 930}, {1090, 940}, {1190, 930}, {1030, 1030}, {1140, 1040}}};
inline constexpr std::array<V, 10> LOI_DIEU{{{920, 760}, {1050, 720}, {1180, 780}, {1240, 930}, {1320, 1010},
                                             {1180, 1080}, {1040, 1030}, {900, 1040}, {960, 900}, {1100, 880}}};
inline constexpr std::array<V, 12> TINH_HA{{{830, 760}, {950, 720}, {1070, 750}, {1190, 720}, {850, 870}, {970, 850},
                                            {1090, 880}, {1210, 850}, {880, 990}, {1000, 970}, {1120, 1000}, {1220, 970}}};
inline constexpr std::array<V, 8> TIEN_TRAN{
    {{900, 820}, {1030, 790}, {1160, 830}, {950, 940}, {1080, 940}, {1210, 950}, {980, 1050}, {1120, 1060}}};
inline constexpr std::array<V, 5> KINH_HONG{{{1010, 900}, {1090, 845}, {1125, 955}, {955, 975}, {1065, 1010}}};
inline constexpr std::array<V, 6> THANH_LONG{{{930, 900}, {1060, 830}, {1150, 960}, {980, 1040}, {820, 1010}, {760, 870}}};
inline constexpr std::array<V, 8> KIEM_TRAN{
    {{960, 900}, {1080, 845}, {1145, 955}, {1010, 1015}, {875, 1000}, {790, 920}, {855, 825}, {1065, 1045}}};
inline constexpr std::array<V, 12> KIEM_HA{{{930, 900}, {1040, 845}, {1130, 940}, {1010, 1030}, {870, 1010}, {770, 930},
                                            {830, 830}, {1080, 1060}, {1180, 860}, {720, 1010}, {960, 790}, {1150, 1030}}};
inline constexpr std::array<V, 3> SWORD_RAIN{{{930, 930}, {1010, 1010}, {990, 850}}};
inline constexpr std::array<V, 6> CLONE{{{880, 850}, {1010, 850}, {1140, 850}, {880, 1010}, {1010, 1010}, {1140, 1010}}};

inline constexpr std::array<Formation, 13> FORMATIONS{{
    {"truy-phong", {790, 940}, {960, 940}, TRUY_PHONG},
    {"lien-chau", {760, 940}, {980, 940}, LIEN_CHAU},
    {"thien-vu", {720, 940}, {1010, 940}, THIEN_VU},
    {"loi-dieu", {650, 940}, {1030, 920}, LOI_DIEU},
    {"tinh-ha", {560, 880}, {980, 880}, TINH_HA},
    {"tien-tran", {650, 940}, {980, 940}, TIEN_TRAN},
    {"kinh-hong", {800, 940}, {960, 920}, KINH_HONG},
    {"thanh-long", {730, 960}, {960, 900}, THANH_LONG},
    {"kiem-tran", {600, 1010}, {960, 900}, KIEM_TRAN},
    {"kiem-ha", {960, 960}, {960, 930}, KIEM_HA},
    {"sword-rain", {730, 960}, {730, 960}, SWORD_RAIN},
    {"clone", {730, 960}, {730, 960}, CLONE},
    {"trib-cloud", {1280, 920}, {1280, 920}, {}, 0.42f},  // the own tribulation at its zoom
}};

/** The formation of that name; null when there is none. */
constexpr const Formation* find(std::string_view name) {
    for (const Formation& f : FORMATIONS) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

/** A signature kind's self-test cast: its formation and the point the cast aims at (the record's
 *  end point). Kinds without one are cast on points of the caller's choosing. */
struct KindCast {
    std::string_view kind;
    std::string_view formation;
    size_t aimed = 0;  /**< index into the formation's targets */
};

inline constexpr KindCast KIND_CASTS[] = {
    {"truy_phong", "truy-phong"}, {"lien_chau", "lien-chau"},      {"thien_vu", "thien-vu"},
    {"loi_dieu", "loi-dieu"},     {"beast45", "loi-dieu"},         {"tinh_ha", "tinh-ha"},
    {"tien_tran", "tien-tran", 4}, {"kinh_hong", "kinh-hong"},     {"rirez_long", "thanh-long"},
    {"kiem_tran", "kiem-tran"},   {"kiem_ha", "kiem-ha"},          {"van_kiem", "sword-rain"},
    {"nguyen_anh", "clone"},
};

/** The formation a kind is cast on, with the index of its aimed point; null for none. */
constexpr const Formation* cast_formation(std::string_view kind, size_t& aimed) {
    for (const KindCast& c : KIND_CASTS) {
        if (c.kind != kind) continue;
        aimed = c.aimed;
        return find(c.formation);
    }
    return nullptr;
}

}  // namespace quil_formations
