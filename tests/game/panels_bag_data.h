#pragma once
// The bag and equipment of the self-test's bag mode: six stacks and eight gear pieces, a worn
// +15 weapon that is not in the bag and three worn pieces that are bag entries themselves.
#include <string>

#include "engine/io/json.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panels.h"
#include "game/selftest/quil_selftest_fixtures.h"

namespace panels_test {

/** A gear record as the self-test fabricates one. */
inline eng::JsonRef mock_gear(int uid, const char* slot, int tier, int grade, int enhance) {
    return eng::make_json_ref(QuilSelftestFixtures::_mock_gear(uid, slot, tier, grade, enhance));
}

inline eng::JsonRef stack(int uid, const char* def, const char* name, int qty, int rarity) {
    return eng::make_json_ref({{"uid", uid}, {"def", def}, {"name", name}, {"qty", qty}, {"rarity", rarity}});
}

/** Fourteen bag entries (uids 11-16, 21-28), the equipment, and a level-50 player. */
inline void fill_self_test_bag(QuilPanels& p) {
    p.self_state = eng::make_json_ref({{"level", 50}, {"sect", 3}, {"branch", 1}, {"gender", "m"}, {"name", "Tiêu Dao"},
                                       {"stones", 123456}, {"power", 8800}, {"atk", 320}, {"def", 140},
                                       {"hpMax", 5200}, {"mpMax", 2100}});
    p.items = {stack(11, "hp_potion_s", "Hồi Huyết Đan", 25, 0),
               stack(12, "mp_potion_s", "Hồi Linh Đan", 18, 0),
               stack(13, "pill_trib", "Độ Kiếp Đan", 3, 2),
               stack(14, "enhance_stone", "Linh Văn Thạch", 42, 1),
               stack(15, "thien_tinh_sa", "Thiên Tinh Sa", 6, 3),
               stack(16, "ho_van_phu_10_15", "Hộ Văn Phù (Khắc +11→+15)", 2, 2),
               mock_gear(21, "weapon", 5, 4, 15),
               mock_gear(22, "robe", 5, 3, 12),
               mock_gear(23, "head", 4, 2, 5),
               mock_gear(24, "ring", 5, 4, 10),
               mock_gear(25, "boots", 4, 1, 6),
               mock_gear(26, "necklace", 5, 3, 7),
               mock_gear(27, "jade", 3, 2, 0),
               mock_gear(28, "belt", 4, 2, 10)};
    p.equipped = {{"weapon", mock_gear(31, "weapon", 5, 3, 15)},
                  {"robe", p.items[7]},
                  {"head", p.items[8]},
                  {"ring", p.items[9]}};
}

}  // namespace panels_test
