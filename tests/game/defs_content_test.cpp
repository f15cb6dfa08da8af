/*
 * Checks how QuilDefs answers from a full document, from one in an older form and from none at
 * all, where built-in data takes over. The loaded document is shared state behind the static
 * calls, so each test selects its document before the first lookup. Lists are then reduced to
 * plain vectors and compared whole, which covers length, order and content at once. Several tests
 * also confirm that completing or normalising a record happens on a copy and leaves the document
 * as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/defs/quil_defs.h"
#include "game/defs_test_docs.h"

using eng::Json;

// The empty subclasses only give each group its own suite name; what they share comes from
// DocTest.
class DefsContent : public test_defs::DocTest {};
class DefsSects : public test_defs::DocTest {};
class DefsSkills : public test_defs::DocTest {};

namespace {

std::vector<std::string> names_of(const Json& list) {
    std::vector<std::string> out;
    for (const Json& e : list) out.push_back(eng::read_str(e, "name"));
    return out;
}

// A missing value becomes -1, which keeps it apart from a real 0 such as the unlock level of the
// unaffiliated basic attack.
std::vector<int> ints_of(const Json& list, const char* key) {
    std::vector<int> out;
    for (const Json& e : list) out.push_back(eng::read_int(e, key, -1));
    return out;
}

}  // namespace

TEST_F(DefsSects, BuiltInSectsWithoutADocument) {
    test_defs::use_no_doc();
    const Json sects = QuilDefs::sects();
    ASSERT_EQ(sects.size(), 3u);
    EXPECT_EQ(names_of(sects), (std::vector<std::string>{"Thiên Cương Môn", "Phi Vũ Các", "Rirez Liên Tông"}));
    EXPECT_EQ(ints_of(sects, "thu"), (std::vector<int>{4, 2, 4}));
    EXPECT_EQ(QuilDefs::branch_name(2, 1), "Cung Pháp");
    EXPECT_EQ(eng::read_int(QuilDefs::branch_def(3, 1), "weaponType"), 5);
    // The fallback to the first branch works only within a known sect; sects 0 and 5 below give an
    // empty object instead.
    EXPECT_EQ(QuilDefs::branch_name(1, 9), "Đao Pháp") << "an unknown branch gives the first";
    EXPECT_EQ(QuilDefs::branch_def(0, 1), Json::object());
    EXPECT_EQ(QuilDefs::branch_def(5, 1), Json::object());
    // Sect 0 is a valid state with its own long label, while an unknown number such as 7 gets the
    // short one.
    EXPECT_EQ(QuilDefs::sect_name(0), "Tán tu (chưa gia nhập môn phái)");
    EXPECT_EQ(QuilDefs::sect_name(2), "Phi Vũ Các");
    EXPECT_EQ(QuilDefs::sect_name(7), "Tán tu");
}

TEST_F(DefsSects, DocumentSectsAreCopiedCompletedAndSkipNonRecords) {
    test_defs::use_docs(test_defs::fixture("content.json"));
    Json sects = QuilDefs::sects();
    ASSERT_EQ(sects.size(), 3u) << "the text entry is skipped";
    EXPECT_EQ(eng::read_int(sects[0], "cong"), 9) << "a value in the document wins";
    EXPECT_EQ(eng::read_int(sects[0], "thu"), 4) << "a missing rating comes from the extra table";
    EXPECT_EQ(eng::read_int(sects[1], "cong"), 5);
    // Changes the returned list and then asks again, so a list shared with the definitions would
    // show the new name.
    sects[0]["name"] = "changed";
    EXPECT_EQ(QuilDefs::sect_name(1), "Môn Một") << "sects() hands out copies";
    EXPECT_EQ(QuilDefs::sect_name(3), "Tán tu") << "a sect record without a name";
    // The rating 4 seen above was filled in on the copy; the stored record must still lack the
    // key.
    EXPECT_FALSE(QuilDefs::data()["sects"][0].contains("thu")) << "the document itself is not completed";
}

TEST_F(DefsSkills, GeneratedSkillsFollowTheWeaponRangeTable) {
    test_defs::use_no_doc();
    struct Case {
        int sect, branch;
        std::vector<std::string> names;
        std::vector<int> ranges, unlocks;
    };
    // Each range is the weapon's base plus 0, 60, 40, 80 and 100. The bow's 340 thus gives 340,
    // 400, 380, 420 and 440. Sects 0 and 5 both use 120 but differ in the first unlock level, 0
    // against 1.
    const Case cases[] = {
        {2, 1, {"Cung Kích", "Chiêu 1", "Chiêu 2", "Chiêu 3", "Chiêu 4"}, {340, 400, 380, 420, 440}, {1, 1, 3, 6, 10}},
        {1, 1, {"Đao Kích", "Chiêu 1", "Chiêu 2", "Chiêu 3", "Chiêu 4"}, {115, 175, 155, 195, 215}, {1, 1, 3, 6, 10}},
        {3, 2, {"Quạt Kích", "Chiêu 1", "Chiêu 2", "Chiêu 3", "Chiêu 4"}, {260, 320, 300, 340, 360}, {1, 1, 3, 6, 10}},
        {0, 1, {"Đánh Thường", "Chiêu 1", "Chiêu 2", "Chiêu 3", "Chiêu 4"}, {120, 180, 160, 200, 220}, {0, 1, 3, 6, 10}},
        {5, 1, {"Vũ khí Kích", "Chiêu 1", "Chiêu 2", "Chiêu 3", "Chiêu 4"}, {120, 180, 160, 200, 220}, {1, 1, 3, 6, 10}},
    };
    for (const auto& c : cases) {
        const Json list = QuilDefs::skills(c.sect, c.branch);
        EXPECT_EQ(names_of(list), c.names) << c.sect;
        EXPECT_EQ(ints_of(list, "range"), c.ranges) << c.sect;
        EXPECT_EQ(ints_of(list, "unlock"), c.unlocks) << c.sect;
        EXPECT_EQ(ints_of(list, "id"), (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_FALSE(list[0].contains("heal"));
    }
    // The branch is left out here, so the call relies on its default.
    const Json basic = QuilDefs::skill(2, 0);
    EXPECT_EQ(eng::read_num(basic, "cd"), 0.6);
    EXPECT_EQ(eng::read_int(QuilDefs::skill(2, 4), "mp"), 40);
}

TEST_F(DefsSkills, TheListChoiceOverDocumentShapes) {
    test_defs::use_docs(test_defs::fixture("content.json"));
    struct Case {
        const char* why;
        int sect, branch;
        std::vector<std::string> names;
    };
    // The rows follow the order in which sources are tried: branch list, sect list, older table,
    // generated skills. A branch list that exists but is too short goes straight to generated
    // skills, while a missing one lets the sect list answer.
    const Case cases[] = {
        {"a branch list of 10 gives its first 8", 1, 1,
         {"Dài 0", "Dài 1", "Dài 2", "Dài 3", "Dài 4", "Dài 5", "Dài 6", "Dài 7"}},
        {"a short branch list hides the sect list and leads to generated skills", 1, 2,
         {"Thương Kích", "Chiêu 1", "Chiêu 2", "Chiêu 3", "Chiêu 4"}},
        {"no branch with that id: the sect list", 1, 9, {"Môn 0", "Môn 1", "Môn 2", "Môn 3", "Môn 4", "Môn 5"}},
        {"a branch without the key: the sect list", 2, 1, {"Hai 0", "Hai 1", "Hai 2", "Hai 3", "Hai 4"}},
        {"nothing for the sect: the older table sorted by id, first five", 3, 1, {"z", "a", "b", "c", "d"}},
        {"sect 0 takes the unaffiliated list and locks the fifth slot", 0, 1,
         {"Tán 0", "Tán 1", "Tán 2", "Tán 3", "Lv9 · Đại hội chiêu mộ", "Tán 5"}},
    };
    for (const auto& c : cases) EXPECT_EQ(names_of(QuilDefs::skills(c.sect, c.branch)), c.names) << c.why;
    // The fifth slot for sect 0 gets an unlock level far above the others as well as a new name.
    EXPECT_EQ(eng::read_int(QuilDefs::skill(0, 4), "unlock"), 999);
    EXPECT_FALSE(QuilDefs::skill(3, 2).contains("cd")) << "older entries stay as written";
    // The third argument is the branch and the second the skill index, the reverse of what the
    // sect and branch order of skills() might suggest.
    EXPECT_EQ(eng::read_int(QuilDefs::skill(1, 0, 2), "range"), 150) << "generated range from the spear branch";
}

TEST_F(DefsSkills, DocumentEntriesAreNormalisedButKeepTheirKeys) {
    test_defs::use_docs(test_defs::fixture("content.json"));
    const Json list = QuilDefs::skills(1, 1);
    struct Case {
        int idx;
        double cd;
        bool heal;
    };
    const Case cases[] = {{0, 1.0, false}, {1, 2.5, true}, {2, 4.0, false}, {3, 1.0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(eng::read_num(list[c.idx], "cd"), c.cd) << c.idx;
        // Comparing with a Json boolean also checks the type: a 1 or a text left in the field
        // would not be equal to true.
        EXPECT_EQ(eng::read_any(list[c.idx], "heal"), Json(c.heal)) << c.idx;
    }
    EXPECT_EQ(eng::read_any(list[2], "dash"), Json(true));
    EXPECT_EQ(list[1]["stun"], (Json{{"chance", 0.3}}));
    // The -1 default shows that the 0 is really present in the entry and not just the result of a
    // missing key.
    EXPECT_EQ(eng::read_int(list[1], "maxTargets", -1), 0);
    EXPECT_EQ(eng::read_int(list[1], "aoe"), 90);
    // The list gave 2.5 for this same entry, so the cooldown was filled in on the copy only.
    EXPECT_TRUE(eng::read_any(QuilDefs::data()["sects"][0]["branches"][0]["skills"][1], "cd").is_null())
        << "the document is not changed";
}

TEST_F(DefsSkills, PlaceholderOutsideTheList) {
    test_defs::use_no_doc();
    // Covers an index just past the five generated skills, a negative one and a very large one.
    // Each gives a usable record carrying the requested index, for example the name "Chiêu 6" with
    // id 6, and not an empty object.
    for (int idx : {6, -1, 1000}) {
        const Json s = QuilDefs::skill(2, idx);
        EXPECT_EQ(eng::read_str(s, "name"), "Chiêu " + std::to_string(idx));
        EXPECT_EQ(eng::read_int(s, "id"), idx);
        EXPECT_EQ(eng::read_int(s, "mp", -1), 0);
        EXPECT_EQ(eng::read_num(s, "cd"), 1.0);
        EXPECT_EQ(eng::read_int(s, "range"), 150);
        EXPECT_EQ(eng::read_int(s, "unlock"), 1);
    }
}

TEST_F(DefsSkills, OlderListFormAndAnAlreadyLockedFifthSlot) {
    test_defs::use_docs(test_defs::fixture("older_skills.json"));
    EXPECT_EQ(names_of(QuilDefs::skills(2)), (std::vector<std::string>{"Cũ 0", "Cũ 1", "Cũ 2", "Cũ 3", "Cũ 4"}));
    EXPECT_EQ(QuilDefs::skill(1, 0)["name"], "Đao Kích") << "one older entry is too few; empty sects give built-ins";
    // Here the fifth slot keeps its own name, unlike with content.json, where the same slot is
    // replaced by the recruitment label.
    EXPECT_EQ(QuilDefs::skill(0, 4)["name"], "Tán 4");
}

TEST_F(DefsContent, LookupsPassOnTheDocumentsOwnRecords) {
    test_defs::use_docs(test_defs::fixture("content.json"));
    EXPECT_EQ(QuilDefs::opening_quests().size(), 3u);
    EXPECT_EQ(QuilDefs::opening_quest(2)["title"], "Hai") << "the first with that number";
    EXPECT_EQ(QuilDefs::opening_quest(29), Json::object());
    // Comparing addresses proves that no copy is made, so a caller holds a reference into the
    // loaded document and must not keep it once another document is loaded.
    EXPECT_EQ(&QuilDefs::opening_quest(1), &QuilDefs::data()["openingQuests"][0]) << "shared, not copied";
    EXPECT_EQ(QuilDefs::npc_daily_dialogue().size(), 1u);
    EXPECT_EQ(QuilDefs::law_texts()[0]["title"], "Luật");
    EXPECT_EQ(QuilDefs::sect_choice_dialogue(2)[0]["speaker"], "B");
    // Sect 3 has an entry of the wrong type and sect 0 has no list; both give an empty array, so
    // callers can loop without checking.
    EXPECT_EQ(QuilDefs::sect_choice_dialogue(3), Json::array()) << "an entry that is not a list";
    EXPECT_EQ(QuilDefs::sect_choice_dialogue(0), Json::array());
    EXPECT_EQ(QuilDefs::congphap()["slotLevels"][2], 90);
    EXPECT_EQ(QuilDefs::shop_items()[0]["name"], "Đan") << "an empty shop passes to shopItems";
    EXPECT_EQ(QuilDefs::checkin_rewards()[0]["stones"], 100);
}

TEST_F(DefsContent, WithoutADocumentContentIsEmptyAndTheShopBuiltIn) {
    test_defs::use_no_doc();
    EXPECT_TRUE(QuilDefs::opening_quests().empty());
    EXPECT_TRUE(QuilDefs::npc_daily_dialogue().empty());
    EXPECT_TRUE(QuilDefs::law_texts().empty());
    EXPECT_TRUE(QuilDefs::congphap().empty());
    EXPECT_TRUE(QuilDefs::checkin_rewards().empty());
    // Of the lookups in this test only the shop has built-in entries. Its size is asserted first
    // because indexes 2 and 5 are read below.
    const Json& shop = QuilDefs::shop_items();
    ASSERT_EQ(shop.size(), 6u);
    EXPECT_EQ(shop[2]["item"], "enhance_stone");
    EXPECT_EQ(shop[2]["price"], 120);
    EXPECT_EQ(shop[5]["desc"], "Đột phá Kim Đan → Nguyên Anh");
}
