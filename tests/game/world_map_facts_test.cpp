// What the world view says about maps, from a small game data document: level ranges, species,
// identity lines and portal signboards.
#include <gtest/gtest.h>

#include "game/defs_test_docs.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_world.h"

namespace {

using eng::Json;
using Facts = QuilMapFacts;

// Expected numbers and names in these tests come from map_facts.json, so a change to that document
// must be matched here.
class MapFacts : public test_defs::DocTest {
protected:
    void SetUp() override { test_defs::use_docs(test_defs::fixture("map_facts.json")); }
    // Carries just a position and a target id. Level and safety must therefore come from the
    // target map's record, not from the portal.
    static Json portal(const char* to) { return Json{{"x", 1}, {"y", 2}, {"to", to}}; }
};

TEST_F(MapFacts, LevelRangeAndSpeciesOfOrdinaryMonsters) {
    EXPECT_EQ(Facts::map_level_range("hunt"), std::make_pair(1, 5)) << "the boss counts for neither";
    EXPECT_EQ(Facts::map_species_names("hunt"), (std::vector<std::string>{"Sói", "Ong Độc"}));
    EXPECT_EQ(Facts::map_species_names("many"), (std::vector<std::string>{"Sói", "Nhện", "Rắn"})) << "at most three";
    EXPECT_EQ(Facts::map_species_names("many", 1), std::vector<std::string>{"Sói"});
    EXPECT_EQ(Facts::map_level_range("many"), std::make_pair(1, 5)) << "a band of one entry changes nothing";
    EXPECT_EQ(Facts::map_level_range("ranged"), std::make_pair(10, 18)) << "the minimum level takes part";
    // A minimum level with no upper end gives a maximum of 0, which means that there is no range.
    // Code that uses the maximum has to test for that first.
    EXPECT_EQ(Facts::map_level_range("gated"), std::make_pair(10, 0));
    EXPECT_EQ(Facts::map_level_range("nowhere"), std::make_pair(0, 0));
    EXPECT_EQ(eng::read_str(Facts::_map_def("7"), "name"), "Bảy") << "ids compared as text";
    EXPECT_EQ(eng::read_str(Facts::_monster_def("ho"), "name"), "Hổ");
    EXPECT_TRUE(Facts::_monster_def("none").empty());
}

// A safe map shows its minimum level if it has one, and a hunting map shows its range and species.
// A map with neither falls back to the danger line, so "gated" does not mention its level 10 here.
// An id with no record and no built-in name becomes its own title.
TEST_F(MapFacts, IdentityLines) {
    struct Case {
        const char* mid;
        const char* title;
        const char* sub;
        bool safe;
    };
    const Case cases[] = {
        {"hunt", "Rừng Sói", "Vùng săn Lv1–5 · Sói, Ong Độc", false},
        {"many", "Đầm Lầy", "Vùng săn Lv1–5 · Sói, Nhện, Rắn", false},
        {"village", "Hứa Gia Thôn", "Khu an toàn · Lv10+", true},
        {"bicanh", "Bí Cảnh", "Bí cảnh Lv20+ · yêu thú theo cấp của bạn", false},
        {"gated", "Đèo Cao", "Vùng nguy hiểm", false},
        {"map9", nullptr, "Vùng nguy hiểm", false},  // a built-in name, no record
        {"town", "Rirez Hà Trấn", "Khu an toàn", true},
        {"intro", nullptr, "Khu an toàn", true},
        {"no_such_map", "no_such_map", "Vùng nguy hiểm", false},
    };
    for (const Case& c : cases) {
        const Json id = Facts::map_identity(c.mid);
        // A null title means that the table does not state the name. For map9 it is compared with
        // QuilDefs::map_name after the loop.
        if (c.title) {
            EXPECT_EQ(eng::read_str(id, "title"), c.title) << c.mid;
        }
        EXPECT_EQ(eng::read_str(id, "sub"), c.sub) << c.mid;
        EXPECT_EQ(eng::read_bool(id, "safe"), c.safe) << c.mid;
    }
    const Json hunt = Facts::map_identity("hunt");
    EXPECT_EQ(eng::read_int(hunt, "min"), 1);
    EXPECT_EQ(eng::read_int(hunt, "max"), 5);
    EXPECT_EQ(eng::read_str(Facts::map_identity("map9"), "title"), QuilDefs::map_name("map9"));
}

// A target turns weak ten levels above its maximum: "hunt" ends at 5, so 14 is ok and 15 is weak.
// Being below the minimum locks a map, but a safe map stays "safe" even then, as "village" shows
// at level 5. "gated" at 10 also proves that a maximum of 0 is not used as a limit, since 0 + 10
// would already call it weak.
TEST_F(MapFacts, PortalSignboards) {
    struct Case {
        Json portal;
        int level;
        const char* tone;
        const char* sub;
    };
    const Case cases[] = {
        {portal("hunt"), 14, "ok", "Vùng săn Lv1–5"},
        {portal("hunt"), 15, "weak", "Vùng săn Lv1–5 · quái đã yếu"},
        {portal("gated"), 5, "locked", "Cần Lv10 mới vào được"},
        {portal("gated"), 10, "ok", "Vùng nguy hiểm"},
        {portal("village"), 5, "safe", "Khu an toàn · Lv10+"},
        {portal("bicanh"), 90, "weak", "Bí cảnh Lv20+ · yêu thú theo cấp của bạn · quái đã yếu"},
        {Json{{"x", 1}}, 1, "ok", "Vùng săn Lv1–5"},  // no "to": signed as the current map
    };
    for (const Case& c : cases) {
        // "hunt" is passed as the current map, and it is what the portal without a target resolves
        // to.
        const QuilPortalSign s = Facts::portal_sign(c.portal, "hunt", c.level);
        EXPECT_EQ(s.tone, c.tone) << c.portal.dump() << " at " << c.level;
        EXPECT_EQ(s.sub, c.sub) << c.portal.dump() << " at " << c.level;
    }
    const QuilPortalSign s = Facts::portal_sign(portal("hunt"), "town", 3);
    EXPECT_EQ(s.title, "Rừng Sói");
    EXPECT_EQ(s.to, "hunt");
    // The text joins title and sub with a dash. The tone is not part of it.
    EXPECT_EQ(Facts::portal_sign_text(s), "Rừng Sói — Vùng săn Lv1–5");
    // Adding the margin to the player's level would overflow a signed int at this value, so the
    // comparison must not be written that way round.
    EXPECT_EQ(Facts::portal_sign(portal("hunt"), "town", INT32_MAX).tone, "weak") << "no overflow near the top";
}

TEST_F(MapFacts, TheWorldAnswersForItsCurrentMap) {
    // Built on its own, with no scene tree or renderer, because these answers need just the map
    // document and the player's level.
    QuilWorld w;
    w.set_map(Json{{"id", "hunt"}, {"portals", Json::array({portal("gated")})}}, true);
    EXPECT_EQ(eng::read_str(w.map_identity(), "sub"), "Vùng săn Lv1–5 · Sói, Ong Độc");
    // Level 5 is below the 10 that "gated" asks for. The portal calls below pass no level, so the
    // world has to supply the one set here.
    w.set_player_level(5);
    EXPECT_EQ(w.portal_sign(w.portals[0]).tone, "locked");
    EXPECT_EQ(w.portal_sign_text(w.portals[0]), "Đèo Cao — Cần Lv10 mới vào được");
    // An empty portal has no target, so the world signs it as its own current map, "hunt".
    EXPECT_EQ(w.portal_sign(Json::object()).title, "Rừng Sói");
}

}  // namespace
