// The sects, branches and skills of the packaged document hold what casting, the hotbar and
// the signature effects rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/content_doc.h"

using content::branch;
using content::doc;
using content::skill;
using eng::read_arr;
using eng::read_int;
using eng::read_str;

namespace {

// One row per branch, shared by the tests that loop over all branches. The weapon number also
// selects the branches that deviate from the common rules further down.
struct BranchRow { int sect, br; const char* name; int weapon; const char* weapon_name; };
const BranchRow BRANCHES[] = {
    {1, 1, "Đao Pháp", 1, "Đao"},      {1, 2, "Thương Pháp", 2, "Thương"},
    {2, 1, "Cung Pháp", 3, "Cung"},    {2, 2, "Phi Đao", 4, "Phi đao"},
    {3, 1, "Kiếm Pháp", 5, "Kiếm"},    {3, 2, "Quạt Pháp", 6, "Quạt"},
};

/** Skill ids other than 0 ordered by unlock level: the hotbar order. */
std::vector<int> hotbar_order(int sect, int br) {
    // Pairs of unlock level and id. A skill without an unlock field counts as level 1.
    std::vector<std::pair<int, int>> by_unlock;
    for (const auto& s : read_arr(branch(sect, br), "skills"))
        if (read_int(s, "id") != 0) by_unlock.emplace_back(read_int(s, "unlock", 1), read_int(s, "id"));
    // Only the level is compared, so skills with equal levels would keep their document order.
    std::stable_sort(by_unlock.begin(), by_unlock.end(),
                     [](auto a, auto b) { return a.first < b.first; });
    std::vector<int> ids;
    for (auto [unlock, id] : by_unlock) ids.push_back(id);
    return ids;
}

/** Skill row with the fields the checks pin down; -1 means "not checked". */
struct SkillRow { size_t idx; const char* name; int unlock_lo, unlock_hi, max_targets, range, aoe; };

// Checks only the listed rows and fields, so a table can leave out values that are free to change.
void expect_rows(int sect, int br, const std::vector<SkillRow>& rows) {
    for (const auto& r : rows) {
        // An index past the end gives an empty object, so a missing skill fails on its name
        // instead of reading outside the list.
        const auto& s = skill(sect, br, r.idx);
        SCOPED_TRACE(std::to_string(sect) + "/" + std::to_string(br) + " skill " + std::to_string(r.idx));
        EXPECT_EQ(read_str(s, "name"), r.name);
        // Equal bounds pin one level, while 11 to 19 accepts any level between. The default of -1
        // makes a missing unlock fail here.
        EXPECT_GE(read_int(s, "unlock", -1), r.unlock_lo);
        EXPECT_LE(read_int(s, "unlock", -1), r.unlock_hi);
        // Zero is a checked value, not a way to skip: skill 6 of the sword branch must carry
        // maxTargets, and it must be 0.
        if (r.max_targets >= 0) {
            EXPECT_TRUE(eng::has_key(s, "maxTargets"));
            EXPECT_EQ(read_int(s, "maxTargets", -1), r.max_targets);
        }
        if (r.range >= 0) { EXPECT_EQ(read_int(s, "range"), r.range); }
        if (r.aoe >= 0) { EXPECT_EQ(read_int(s, "aoe"), r.aoe); }
    }
}

}  // namespace

TEST(ContentSkills, DocumentLoadsAsAnObject) {
    // Separates an unreadable document from wrong content, which the other tests would report as
    // many unrelated mismatches.
    ASSERT_TRUE(doc().is_object()) << "data/defs.json missing from the resource folder or not JSON";
}

TEST(ContentSkills, ThreeSectsWithTheirBuiltInNamesAndRatings) {
    struct Row { int id; const char* name; int cong, thu; };
    const Row rows[] = {{1, "Thiên Cương Môn", 5, 4}, {2, "Phi Vũ Các", 5, 2}, {3, "Rirez Liên Tông", 4, 4}};
    ASSERT_EQ(read_arr(doc(), "sects").size(), 3u);
    for (const auto& r : rows) {
        // Ids are compared as text, hence the conversion of the number.
        const auto& s = content::find_by(read_arr(doc(), "sects"), "id", std::to_string(r.id));
        EXPECT_EQ(read_str(s, "name"), r.name);
        EXPECT_EQ(read_int(s, "cong"), r.cong);
        EXPECT_EQ(read_int(s, "thu"), r.thu);
        EXPECT_EQ(read_arr(s, "branches").size(), 2u) << r.name;
        // The sect card shows the motto up to its first full stop.
        EXPECT_NE(read_str(s, "philosophy").find('.'), std::string::npos) << r.name;
    }
}

TEST(ContentSkills, EveryBranchHasItsWeaponAndEightSkillsInIndexOrder) {
    for (const auto& b : BRANCHES) {
        const auto& def = branch(b.sect, b.br);
        SCOPED_TRACE(b.name);
        EXPECT_EQ(read_str(def, "name"), b.name);
        EXPECT_EQ(read_int(def, "weaponType"), b.weapon);
        EXPECT_EQ(read_str(def, "weaponName"), b.weapon_name);
        const auto& skills = read_arr(def, "skills");
        ASSERT_EQ(skills.size(), 8u);
        for (size_t i = 0; i < skills.size(); ++i) {
            // The id must equal the position, because content::skill picks by position while
            // hotbar_order reports ids.
            EXPECT_EQ(read_int(skills[i], "id", -1), static_cast<int>(i));
            EXPECT_FALSE(read_str(skills[i], "name").empty());
            // Either spelling of the cooldown is accepted.
            EXPECT_TRUE(eng::has_key(skills[i], "cd") || eng::has_key(skills[i], "cooldownMs")) << i;
        }
        // Skill 0 is the basic attack: a real reach and the lowest unlock level.
        EXPECT_GT(read_int(skills[0], "range"), 0);
        // Strictly lower than each other skill. A missing unlock reads as 1 on both sides, so two
        // rows without the field would fail as equal.
        for (size_t i = 1; i < skills.size(); ++i)
            EXPECT_LT(read_int(skills[0], "unlock", 1), read_int(skills[i], "unlock", 1)) << i;
    }
}

TEST(ContentSkills, SwordBranchTable) {
    expect_rows(3, 1, {
        {1, "Nhất Kiếm Kinh Hồng", 10, 10, -1, -1, -1},
        {2, "Vạn Kiếm Quy Tông", 11, 19, 6, -1, -1},
        {3, "Thiên Kiếm Giáng Thế", 20, 29, -1, -1, -1},
        {4, "Nguyên Anh Xuất Khiếu", 30, 30, 8, -1, -1},
        {5, "Rirez Long Kiếm Ý", 31, 59, -1, -1, -1},
        {6, "Tru Tiên Kiếm Trận", 75, 75, 0, -1, -1},
        {7, "Kiếm Khí Trường Hà", 60, 60, 12, -1, -1},
    });
    const auto& s3 = skill(3, 1, 3);
    EXPECT_GT(read_int(s3, "aoe"), 0);
    // The stun settings are a nested object, and the chance has to be above zero for the skill to
    // stun at all.
    EXPECT_GT(eng::read_num(eng::read_obj(s3, "stun"), "chance"), 0.0);
    // Skill 7 unlocks at 60 and skill 6 at 75, so 7 comes before 6 although the document lists
    // them by id.
    EXPECT_EQ(hotbar_order(3, 1), (std::vector<int>{1, 2, 3, 4, 5, 7, 6}));
}

TEST(ContentSkills, BowBranchTable) {
    // Every unlock is exact here, and the last four columns are maximum targets, range and area,
    // with the upper unlock bound before them. Skill 7 pairs a maxTargets of 0 with an area of
    // 380.
    expect_rows(2, 1, {
        {1, "Truy Phong Tiễn", 10, 10, 3, -1, -1},
        {2, "Liên Châu Lạc Vũ", 15, 15, 6, -1, -1},
        {3, "Thiên La Tiễn Võng", 20, 20, 7, 640, -1},
        {4, "Nguyên Anh Xuất Khiếu", 30, 30, 6, -1, -1},
        {5, "Lôi Điểu Phá Thiên", 45, 45, 10, 680, -1},
        {6, "Hậu Nghệ Liệt Nhật", 60, 60, 12, 660, -1},
        {7, "Thiên Tiễn Giáng Trận", 75, 75, 0, 680, 380},
    });
}

TEST(ContentSkills, UnlockLevelsAreDistinctSoTheHotbarNeverDependsOnSortStability) {
    for (const auto& b : BRANCHES) {
        std::vector<int> unlocks;
        for (const auto& s : read_arr(branch(b.sect, b.br), "skills")) unlocks.push_back(read_int(s, "unlock", 1));
        // Sorting brings equal levels together, so comparing neighbours finds any duplicate: 10,
        // 20, 10 becomes 10, 10, 20. Skill 0 is included, although the hotbar order leaves it out.
        std::sort(unlocks.begin(), unlocks.end());
        EXPECT_EQ(std::adjacent_find(unlocks.begin(), unlocks.end()), unlocks.end()) << b.name;
    }
}

TEST(ContentSkills, NascentSoulAndBeastSkillsOfEveryBranch) {
    for (const auto& b : BRANCHES) {
        SCOPED_TRACE(b.name);
        // The bow (3) and sword (5) branches hold this skill at index 4, the others at index 3.
        const bool late = b.weapon == 3 || b.weapon == 5;
        const auto& soul = skill(b.sect, b.br, late ? 4 : 3);
        EXPECT_EQ(read_str(soul, "name"), "Nguyên Anh Xuất Khiếu");
        EXPECT_EQ(read_int(soul, "unlock"), 30);
        // Eight targets for the sword branch and six for the rest, in agreement with the sword and
        // bow tables above.
        EXPECT_EQ(read_int(soul, "maxTargets", -1), b.weapon == 5 ? 8 : 6);
        // Index 4 in every branch, whatever skill is there; for the bow and sword branches it is
        // the same row as the one just checked.
        const auto& four = skill(b.sect, b.br, 4);
        EXPECT_LE(read_int(four, "unlock", 1), 50);
        EXPECT_LE(read_int(four, "mp"), 240);
        EXPECT_GT(read_int(four, "range"), 0);
        EXPECT_FALSE(eng::read_truthy(four, "heal") || eng::read_truthy(four, "shield"));
        // The battle cry is looked up among the floating texts by its first characters.
        EXPECT_FALSE(read_str(four, "hoChieu").empty());
    }
}

TEST(ContentSkills, SaberReachKeepsAutoHuntingOnFoot) {
    EXPECT_LE(read_int(skill(1, 1, 0), "range"), 150);
    // Uses the same limits as the mounted self-test rule: level 35, 240 mp and 300 px. A skill
    // with range 400 fails if it unlocks at 20, but is ignored at 36.
    for (const auto& s : read_arr(branch(1, 1), "skills"))
        if (read_int(s, "unlock", 1) <= 35 && read_int(s, "mp") <= 240) {
            EXPECT_LE(read_int(s, "range"), 300) << read_str(s, "name");
        }
}

TEST(ContentSkills, UnaffiliatedListIsLongEnoughToBeUsed) {
    const auto& skills = read_arr(eng::read_obj(doc(), "unaffiliated"), "skills");
    // The catalogue test reads the fifth entry as the locked one, so the list cannot be shorter
    // than five.
    ASSERT_GE(skills.size(), 5u);
    EXPECT_LE(skills.size(), 8u);
    // The default of 1 means the field must really be present with the value 0.
    EXPECT_EQ(read_int(skills[0], "unlock", 1), 0);
    EXPECT_GT(read_int(skills[0], "range"), 0);
}
