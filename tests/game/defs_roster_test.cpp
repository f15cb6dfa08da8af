/*
 * Checks which characters stand on which map, what title a speaker gets and which picture stands
 * for a character, monster or skin. The spots from td_npcs are compared with the raw TD_NPCS
 * entries, and the roster's ids are then looked up in the art table, so a character added without
 * an art row fails here. Several table sizes are written as plain numbers and have to change
 * together with the tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/defs/quil_defs.h"

// Walks the raw table and the returned list side by side, with i counting the entries of the
// current map. This works only while td_npcs keeps the table's order. A raw coordinate of 1024
// must come back as 1024 * 1.5 = 1536.
TEST(DefsRoster, EveryEntryComesBackOnItsMapScaled) {
    const std::set<std::string_view> maps = {"village", "town", "assembly", "map3", "intro"};
    std::set<std::string_view> ids;
    std::size_t total = 0;
    for (std::string_view map : maps) {
        const std::vector<QuilNpcSpot> spots = QuilDefs::td_npcs(map);
        std::size_t i = 0;
        for (const QuilNpcEntry& e : QuilDefs::TD_NPCS) {
            if (e.map != map) continue;
            // Must stop the test, since the next lines read spots[i]; a list that is too short
            // would be read past its end.
            ASSERT_LT(i, spots.size()) << map;
            EXPECT_EQ(spots[i].id, e.spot.id) << map;
            EXPECT_FLOAT_EQ(spots[i].x, e.spot.x * 1.5f) << e.spot.id;
            EXPECT_FLOAT_EQ(spots[i].y, e.spot.y * 1.5f) << e.spot.id;
            EXPECT_EQ(spots[i].h, e.spot.h) << "heights are not scaled";
            ids.insert(e.spot.id);
            ++i;
        }
        // Catches the opposite case, a list with more spots than the table has entries for this
        // map.
        EXPECT_EQ(i, spots.size()) << map;
        total += spots.size();
    }
    EXPECT_EQ(total, QuilDefs::TD_NPCS.size()) << "every entry stands on one of the five maps";
    // There are fewer ids than entries because an id may stand on more than one map, as "elder"
    // does in the town and the assembly.
    EXPECT_EQ(total, 27u);
    EXPECT_EQ(ids.size(), 25u);
}

TEST(DefsRoster, VillageTownAndEmptyMaps) {
    std::vector<QuilNpcSpot> village = QuilDefs::td_npcs("village");
    ASSERT_EQ(village.size(), 12u);
    EXPECT_EQ(village[0].id, "child_f");
    EXPECT_EQ(village[0].x, 1536.0f);
    EXPECT_EQ(village[0].y, 1536.0f);
    EXPECT_EQ(village[0].h, 92);
    // Changes the returned vector on purpose. If it shared storage with the table, the next
    // lookups would give x = 0 and 11 spots.
    village[0].x = 0;
    village.pop_back();
    EXPECT_EQ(QuilDefs::td_npcs("village")[0].x, 1536.0f) << "callers get copies";
    EXPECT_EQ(QuilDefs::td_npcs("village").size(), 12u);
    EXPECT_TRUE(QuilDefs::td_npcs("map1").empty());
    EXPECT_TRUE(QuilDefs::td_npcs("").empty());

    // Gives the first "elder" on a map, or (-1, -1) if there is none, so a missing character shows
    // up as an unequal pair.
    auto elder_at = [](std::string_view map) {
        for (const QuilNpcSpot& s : QuilDefs::td_npcs(map)) {
            if (s.id == "elder") return std::make_pair(s.x, s.y);
        }
        return std::make_pair(-1.0f, -1.0f);
    };
    EXPECT_EQ(elder_at("assembly"), std::make_pair(1728.0f, 1248.0f));
    EXPECT_EQ(elder_at("town"), std::make_pair(2112.0f, 1152.0f));
}

// A known speaker's title is the name, a dot and the realm. An unknown name comes back alone,
// without a trailing separator, and an empty one stays empty.
TEST(DefsRoster, SpeakerTitles) {
    struct Case {
        std::string_view name;
        std::string want;
    };
    const Case cases[] = {
        {"Hà Rirez Tùng", "Hà Rirez Tùng · Nguyên Anh tầng 6"},
        {"Lục Đăng", "Lục Đăng · Trúc Cơ tầng 3"},
        {"Hài cốt Tịch Tán Nhân", "Hài cốt Tịch Tán Nhân · Hóa Thần viên mãn"},
        {"Tịch Tán Nhân", "Tịch Tán Nhân · Hóa Thần viên mãn"},
        {"Hứa Linh Nhi", "Hứa Linh Nhi · Phàm Nhân"},
        {"Người Lạ", "Người Lạ"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QuilDefs::npc_title(c.name), c.want) << c.name;
    EXPECT_EQ(QuilDefs::npc_realm_by_name("Lục Đăng"), "Trúc Cơ tầng 3");
}

TEST(DefsRoster, ArtTablesCoverTheRoster) {
    std::set<std::string_view> art_ids;
    // Counts the rows whose picture has another id than the character, such as "peddler", drawn as
    // "shopkeeper".
    int renamed = 0;
    for (const auto& [id, art] : QuilDefs::TD_NPC_ART) {
        art_ids.insert(id);
        if (id != art) ++renamed;
    }
    for (const QuilNpcEntry& e : QuilDefs::TD_NPCS) EXPECT_TRUE(art_ids.count(e.spot.id)) << e.spot.id;
    EXPECT_EQ(art_ids.size(), 25u);
    EXPECT_EQ(renamed, 12);
    EXPECT_EQ(QuilDefs::npc_art("peddler"), "shopkeeper");
    EXPECT_EQ(QuilDefs::npc_art("hunter"), "contrannhac");
    EXPECT_EQ(QuilDefs::npc_art("nobody"), "");

    // The set drops repeated ids, so its size is the number of different species, while
    // monster_renamed counts rows.
    std::set<std::string_view> species;
    int monster_renamed = 0;
    for (const auto& [id, art] : QuilDefs::TD_MON_ART) {
        species.insert(id);
        if (id != art) ++monster_renamed;
    }
    EXPECT_EQ(species.size(), 61u);
    EXPECT_EQ(monster_renamed, 5);
    EXPECT_EQ(QuilDefs::monster_art("boss_hac_phong_vuong"), "hacphong");
    EXPECT_EQ(QuilDefs::monster_art("khue_vo_tuong"), "khue_vo_tuong");
    EXPECT_EQ(QuilDefs::monster_art("phong_yeu"), "") << "a species without pictures";

    // A sect skin gives the number of its sect, here 2 for "pv"; a VIP skin gives 0.
    EXPECT_EQ(QuilDefs::sect_skin_art("pv"), 2);
    EXPECT_EQ(QuilDefs::sect_skin_art("vip_kim_o"), 0);
    EXPECT_TRUE(QuilDefs::TD_SKIN_ART.empty());
    EXPECT_TRUE(QuilDefs::TD_SKIN_TINT.empty());
}
