// The self-test's fixtures on a controller booted headless: the fabricated state and gear, the
// entry without a server, and the capture that writes the drawn frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_label.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_chat_window.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_quest_tracker.h"
#include "engine/ui/button.h"
#include "game/panels/quil_panels.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest_rig.h"
#include "game/world/quil_world.h"

using Fx = QuilSelftestFixtures;
using eng::Json;

namespace {

/** Awaits one capture, then raises the flag: the test sees when the capture gave control back. */
eng::Task capture_then_flag(QuilSelftestCapture* capture, std::string name, bool* done) {
    // The name is a by-value parameter and so lives in the coroutine's frame while it is
    // suspended. The capture and the flag are pointers to the caller's objects, which have to
    // outlive the task.
    co_await capture->_capture(std::move(name));
    *done = true;
}

// Keeps the order in which the record stores its keys, so a comparison with a written list checks
// order as well as presence.
std::vector<std::string> keys(const Json& rec) {
    std::vector<std::string> out;
    for (const auto& [k, v] : rec.items()) out.push_back(k);
    return out;
}

}  // namespace

TEST(SelftestFixtures, MockSelfKeepsTheServersKeyOrderAndTheDefaultLook) {
    const Json s = Fx::_mock_self(9, 1, "village", {1920, 1440});
    EXPECT_EQ(keys(s), (std::vector<std::string>{
                           "id", "name", "gender", "sect", "skin", "branch", "element", "noicong", "noicongCost",
                           "flying", "pk", "mount", "mountSelected", "mountPreview", "phiKiem", "phiKiemOwned",
                           "level", "realm", "tuvi", "tuviNeed", "hp", "hpMax", "mp", "mpMax", "atk", "def",
                           "stones", "power", "map", "x", "y", "dir", "dirX", "story", "storyProg",
                           "sideQuests", "visual"}));
    // The realm's name follows from the first argument, the level: 9 gives the ninth stage of the
    // first realm, 50 the first stage of a later one, and 0 the mortal without a stage.
    EXPECT_EQ(s["realm"], "Luyện Khí tầng 9");
    EXPECT_EQ(s["element"], 1);
    EXPECT_EQ(s["mount"], "");
    EXPECT_EQ(s["phiKiem"], "tanquang");
    EXPECT_EQ(s["x"], 1920);
    // Compares the whole look, so an added key fails too. Parts without a value are still present
    // as null.
    EXPECT_EQ(s["visual"], (Json{{"robeTier", 0},
                                {"weapon", {{"type", 1}, {"tier", 0}, {"grade", 1}, {"enhance", 2}}},
                                {"backart", nullptr},
                                {"wheel", nullptr},
                                {"flying", false},
                                {"pk", false},
                                {"skin", ""},
                                {"palmMark", true}}));

    // The lower end: with level and element 0 the state is still complete, but the look has weapon
    // type 0 and no palm mark.
    const Json none = Fx::_mock_self(0, 0, "village", {0, 0});
    EXPECT_EQ(none["realm"], "Phàm Nhân");
    EXPECT_EQ(none["element"], 0);
    EXPECT_EQ(none["visual"]["weapon"]["type"], 0);
    EXPECT_EQ(none["visual"]["palmMark"], false);
    EXPECT_EQ(Fx::_mock_self(50, 1, "map5", {0, 0})["realm"], "Luyện Hư tầng 1");
}

TEST(SelftestFixtures, AGivenLookIsUsedAsItStands) {
    struct Case {
        Json look;
        const char* mount;
        const char* selected;
    };
    // A mount key wins whenever it is present, even when empty. Flying alone gives "sword" with
    // nothing selected, "beast_ho" fills both fields, and an empty mount stays empty although
    // flying is set.
    for (const Case& c : {Case{{{"flying", true}}, "sword", ""}, Case{{{"mount", "beast_ho"}}, "beast_ho", "beast_ho"},
                          Case{{{"mount", ""}, {"flying", true}}, "", ""}}) {
        const Json s = Fx::_mock_self(30, 2, "town", {10, 20}, c.look);
        EXPECT_EQ(s["mount"], c.mount) << c.look;
        EXPECT_EQ(s["mountSelected"], c.selected) << c.look;
        EXPECT_EQ(s["visual"], c.look) << "no default keys are added";
    }
    // Values in the look are also copied to the state's own top-level fields, so both places
    // agree.
    const Json s = Fx::_mock_self(30, 2, "town", {10, 20}, {{"skin", "vip_kim_o"}, {"phiKiem", "thienmenh"}, {"pk", true}});
    EXPECT_EQ(s["skin"], "vip_kim_o");
    EXPECT_EQ(s["phiKiem"], "thienmenh");
    EXPECT_EQ(s["pk"], true);
}

TEST(SelftestFixtures, GearFootSetAndTheEntryMessage) {
    const Json g = Fx::_mock_gear(14, "weapon", 0, 1, 2);
    EXPECT_EQ(g["def"], "equip_weapon");
    EXPECT_EQ(g["name"], QuilDefs::gear_item_name(0, "weapon"));
    EXPECT_EQ(g["level"], QuilDefs::tier_min_level(0));
    EXPECT_EQ(g["rarity"], 1);
    EXPECT_EQ(g["stats"], (Json{{"atk", 190}, {"def", 65}, {"hp", 940}, {"mp", 463}}));
    // The foot-ring rule counts entries by enhancement: nine at +7 make tier 2, eight do not.
    EXPECT_EQ(QuilDefs::foot_ring_set_tier(Fx::_mock_foot_set(9, 7)), 2);
    // More enhancement does not make up for a missing piece: eight at +13 still give 0, while nine
    // at +7 give 2.
    EXPECT_EQ(QuilDefs::foot_ring_set_tier(Fx::_mock_foot_set(8, 13)), 0);
    EXPECT_EQ(keys(Fx::_mock_foot_set(3, 4)), (std::vector<std::string>{"slot0", "slot1", "slot2"}));

    struct Case {
        const char* id;
        double w, h;
        bool safe;
        const char* name;
    };
    // The last case is an id without an entry of its own: the id serves as the name, the size is
    // 2816x1920 and the map is not safe.
    for (const Case& c : {Case{"village_edge", 4224, 2880, false, "Rừng Sau Thôn"},
                          Case{"village", 3840, 2688, true, "Hứa Gia Thôn"}, Case{"zz", 2816, 1920, false, "zz"}}) {
        const Json msg = Fx::_mock_enter_msg(5, 0, c.id, {900, 1300}, Json::array(), Json::object());
        const Json& map = msg["map"];
        EXPECT_EQ(map["name"], c.name);
        EXPECT_EQ(map["w"], c.w);
        EXPECT_EQ(map["height"], c.h);
        EXPECT_EQ(map["safe"], c.safe) << c.id;
        EXPECT_EQ(map["portals"], Json::array());
        // The spawn point is the position passed in, here the y of {900, 1300}.
        EXPECT_EQ(map["spawnY"], 1300);
    }
}

TEST(SelftestFixtures, MockEnterIsAFreshEntryWithTheFixtureBagChatAndQuest) {
    SelftestRig rig;
    QuilMain& main = rig.boot();
    QuilSelftestRig parts = QuilSelftestRig::gather(main);
    Fx fixtures(parts);
    // Leaves traces of an earlier session, a running cooldown and an old chat line, so that the
    // checks below show the entry clearing them and not just starting from an empty display.
    main.hud_view->start_cooldown(3, 30.0);
    main.hud_view->add_chat("Tùng", "một dòng cũ");

    fixtures._mock_enter(5, 0, "village", {900, 1300});
    rig.loop.frames(1);
    EXPECT_TRUE(main._in_game);
    EXPECT_FALSE(main._login_screen->visible());
    EXPECT_EQ(main.world_view->map_id(), "village");
    EXPECT_EQ(main.self_pos, (eng::Vec2{900, 1300}));
    eng::VBoxContainer& chat = *main.hud_view->chat().lines();
    // One line means the old message is gone and just the welcome remains. Fatal, as the line is
    // read next.
    ASSERT_EQ(chat.child_count(), 1u);
    EXPECT_EQ(static_cast<eng::RichLabel&>(*chat.child(0)).text(), "Chào mừng đến Hứa Gia Thôn.");
    EXPECT_EQ(main.hud_view->_chat_unread, 0);
    EXPECT_EQ(main.hud_view->cluster()._hp_count_l->text(), "x5");
    EXPECT_EQ(main.hud_view->cluster()._mp_count_l->text(), "x3");
    // Goes through every skill, including number 3, whose 30 second cooldown was started before
    // the entry.
    for (int i = 0; i < QuilCooldownStore::SKILLS; ++i) EXPECT_TRUE(main.hud_view->cooldown_ready(i)) << i;

    QuilActor* other = main.world_view->player_actor(Json(2));
    ASSERT_NE(other, nullptr);
    // The other player stands at the entry point plus (240, 60): 900 + 240 = 1140 and 1300 + 60 =
    // 1360. Being to the right, it faces left, towards the player.
    EXPECT_EQ(other->position(), (eng::Vec2{1140, 1360}));
    EXPECT_EQ(other->facing, "left");

    ASSERT_EQ(main.inventory.size(), 4u);
    // Worn gear and bag entry are one shared object and not two equal copies. The enhancement
    // written through the worn weapon below therefore shows up in the bag.
    EXPECT_EQ(main.equipped.at("weapon"), main.inventory[2]);
    EXPECT_EQ(main.equipped.at("robe"), main.inventory[3]);
    (*main.equipped.at("weapon"))["enhance"] = 9;
    EXPECT_EQ((*main.inventory[2])["enhance"], 9);
    // The panels hold the same items and state as the controller, so a change made in one place is
    // seen in the other.
    EXPECT_EQ(main.panels_view->items, main.inventory);
    EXPECT_EQ(main.panels_view->self_state, main.self_state);
    EXPECT_EQ(main.quest["objective"], "Đánh bại Chó Hoang");
    EXPECT_FALSE(main.quest_claimable);
    const QuilQuestTracker& tracker = main.hud_view->tracker();
    // The quest stands at 4 of 8, so it cannot be claimed yet and the claim button stays hidden.
    EXPECT_EQ(tracker._objective_l->text(), "Đánh bại Chó Hoang  (4/8)\nThưởng: 600 tu vi · 300 Linh Thạch");
    EXPECT_FALSE(tracker._claim_btn->visible());
    // The look keeps its own enhancement value: it is still 2 after the worn weapon was set to 9
    // above.
    EXPECT_EQ((*main.self_state)["visual"]["weapon"]["enhance"], 2) << "the look of the state";
}

TEST(SelftestFixtures, CaptureWaitsForNothingWithoutAFolderAndReportsWhatItCouldNotWrite) {
    SelftestRig rig;
    QuilMain& main = rig.boot();
    QuilSelftestRig parts = QuilSelftestRig::gather(main);
    QuilSelftestOut out;
    QuilSelftestCapture capture(parts, out);
    bool done = false;
    // Starting a task runs it at once up to its first wait. With no folder set there is no wait,
    // so the flag is up before any frame has run.
    rig.loop.tree.start(capture_then_flag(&capture, "x.png", &done));
    EXPECT_TRUE(done) << "no folder: done within the call";
    EXPECT_TRUE(rig.lines("[screenshot]").empty());

    // Nothing draws here, and a folder that is not there is never made: both are failures.
    main._screenshot_dir = (rig.env.dir / "missing").string();
    rig.loop.tree.start(capture_then_flag(&capture, "x.png", &done));
    // With a folder set, the capture waits for frames before it reports. The flag is still up from
    // the first run, so this run is judged by its printed line and the failure count.
    rig.loop.frames(3);
    EXPECT_EQ(rig.lines("picture not written: "),
              std::vector<std::string>{"picture not written: " + main._screenshot_dir + "/x.png"});
    // One capture counts as one failed check, although both the picture and the folder are
    // missing.
    EXPECT_EQ(out.failed_checks(), 1);
    EXPECT_FALSE(std::filesystem::exists(main._screenshot_dir));
}

TEST(SelftestFixtures, CaptureWritesTheDrawnFrameAtItsPixelSize) {
    SelftestGlRig gl;
    ASSERT_TRUE(gl.open("selftest capture"));
    SelftestRig& rig = *gl.rig;
    QuilMain& main = rig.boot();
    QuilSelftestRig parts = QuilSelftestRig::gather(main);
    QuilSelftestOut out;
    QuilSelftestCapture capture(parts, out);
    Fx(parts)._mock_enter(5, 0, "village", {900, 1300});
    // A magenta square over the top left corner. Reading exactly 255, 0, 255 at its centre (20,
    // 20) shows that the interface layer is in the picture and that the picture is the right way
    // up.
    auto* mark = main.ui_layer->make_child<eng::ColorRect>(eng::Color{1.0f, 0.0f, 1.0f, 1.0f});
    mark->set_rect({0, 0, 40, 40});
    // Made here because the capture does not create its folder.
    std::filesystem::create_directories(rig.env.dir / "out");

    // The folder is given with and without a trailing slash, and both have to lead to the same
    // path, with no doubled slash in the printed line.
    for (const std::string folder : {"out", "out/"}) {
        main._screenshot_dir = (rig.env.dir / folder).string();
        const std::string path = (rig.env.dir / "out" / "x.png").string();
        // Removes the picture of the previous round, so that the second round cannot pass by
        // loading the first one's file.
        std::filesystem::remove(path);
        const uint64_t before = rig.loop.tree.frame_count();
        bool done = false;
        rig.loop.tree.start(capture_then_flag(&capture, "x.png", &done));
        // The limit of 10 frames turns a capture that does not finish into a failure instead of an
        // endless loop.
        ASSERT_TRUE(rig.loop.frames_until([&] { return done; }, 10));
        EXPECT_EQ(rig.loop.tree.frame_count() - before, 2u) << "two drawn frames";
        ASSERT_FALSE(rig.lines("[screenshot]").empty());
        // The printed lines add up over both rounds, so the last one belongs to this capture.
        EXPECT_EQ(rig.lines("[screenshot]").back(), "[screenshot] " + path + " (1280, 720)") << folder;
        eng::Image picture;
        ASSERT_TRUE(eng::load_image(path, picture));
        EXPECT_EQ(picture.width, 1280);
        EXPECT_EQ(picture.height, 720);
        EXPECT_EQ(SelftestGlRig::rgb(picture, 20, 20), (std::array<int, 3>{255, 0, 255}));
        // Keeps one copy in the working directory, outside the rig's own folder, to be looked at
        // after the run.
        if (folder == "out") std::filesystem::copy_file(path, "selftest_capture_village.png",
                                                        std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(out.failed_checks(), 0);
}
