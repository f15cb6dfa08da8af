// The world view's camera and zoom, its registries of players and monsters fed with server
// messages, the NPCs of the story and the own actor.
#include <gtest/gtest.h>

#include <vector>

#include "game/defs/quil_defs.h"
#include "game/fx/quil_fx_layer.h"
#include "game/world/quil_ambient.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"
#include "world_rig.h"

namespace {

using eng::Json;
using eng::Vec2;

// Tests reach the world in two ways: feed sends a server message through the controller, while
// calls on w() skip it and test the world directly.
class WorldView : public ::testing::Test {
protected:
    QuilWorld& w() { return *rig.world; }
    // The text must be valid JSON, because the result is dereferenced without a check.
    Json parse(std::string_view text) { return *eng::parse_json(text); }
    world_test::WorldViewRig rig;
};

// Leaves at 55 and effects at 60 lie above the ground at -10. These three layers are also the base
// count of children that later tests compare with.
TEST_F(WorldView, ChildrenAndTheirLayers) {
    EXPECT_TRUE(w().y_sort());
    ASSERT_EQ(w().child_count(), 3u);
    EXPECT_EQ(w().child(0), w().ground_layer());
    EXPECT_EQ(w().child(1), w().fx_layer());
    EXPECT_EQ(w().child(2), w().leaf_layer());
    EXPECT_EQ(w().ground_layer()->z_index(), -10);
    EXPECT_EQ(w().fx_layer()->z_index(), 60);
    EXPECT_EQ(w().leaf_layer()->z_index(), 55);
    EXPECT_EQ(w().fx_layer()->position(), Vec2());
    EXPECT_EQ(&w().fx(), static_cast<QuilFxPort*>(w().fx_layer()));
}

// At zoom 0.5 a 1280x720 screen shows 2560x1440 world units, so the camera must stay 1280 from the
// sides and 720 from the top and bottom.
TEST_F(WorldView, CameraKeepsTheMapFillingTheView) {
    w().map_w = 1000;
    for (float x : {0.0f, 700.0f, 5000.0f}) {
        w().set_cam_target({x, 900}, true);
        EXPECT_EQ(w().cam.x, 500.0f) << "a map narrower than the 2560 px in view is centred";
    }
    w().map_w = 2560;
    // The default map is 1792 high, so y may run from 720 to 1792 - 720 = 1072; 900 lies between
    // and is kept.
    const std::pair<float, float> ys[] = {{0, 720}, {900, 900}, {5000, 1072}};
    for (auto [y, want] : ys) {
        w().set_cam_target({100, y}, true);
        EXPECT_EQ(w().cam, Vec2(1280, want)) << y;
    }
    w().set_cam_target({1280, 900}, true);
    // Without the snap flag the camera only follows: from 900 towards 1000 it moves to 918.
    w().set_cam_target({1280, 1000});
    EXPECT_NEAR(w().cam.y, 900 + 0.18f * 100, 1e-3f) << "a follow moves 18 % of the gap";
    EXPECT_EQ(w().scale(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(w().position(), Vec2(640, 360) - w().cam * 0.5f);

    const Vec2 before = w().screen_to_world({100, 200});
    // The conversion works from the camera, not from the node's position, so a shake must not
    // shift where a click lands.
    w().set_position(w().position() + Vec2{7, -4});  // the controller's screen shake
    EXPECT_EQ(w().screen_to_world({100, 200}), before);
    EXPECT_EQ(before, w().cam + (Vec2{100, 200} - Vec2{640, 360}) * 2.0f);
}

// Targets are limited to 0.35 through 1.0, and NaN leaves the last target as it was.
TEST_F(WorldView, ZoomEasesAndLandsExactly) {
    w().set_zoom_target(2.0);
    EXPECT_EQ(w().zoom_target, 1.0);
    w().set_zoom_target(0.1);
    EXPECT_EQ(w().zoom_target, 0.35);
    w().set_zoom_target(NAN);
    EXPECT_EQ(w().zoom_target, 0.35);
    w().zoom = 0.5;
    w().zoom_target = QuilWorld::TRIB_ZOOM;
    rig.frame();
    EXPECT_NEAR(w().zoom, 0.497765, 1e-6);
    EXPECT_EQ(w().scale().x, float(w().zoom)) << "the camera is applied while easing";
    // The first step closes about 2.8 % of the 0.08 gap. At that rate about 0.0005 is left after
    // 179 steps, and the next one sets the target exactly instead of creeping on.
    rig.frames(178);
    EXPECT_NE(w().zoom, 0.42) << "still easing on the 179th step";
    rig.frame();
    EXPECT_EQ(w().zoom, 0.42) << "lands on the 180th step";
}

TEST_F(WorldView, TheOwnIdInAnyFormIsNeverAnotherPlayer) {
    rig.feed(R"({"t":"enter_ok","self":{"id":7,"name":"Lâm Phong","level":9,"sect":1,"map":"village","x":300,"y":400},
                 "players":[],"monsters":[]})");
    QuilActor* me = w().own_actor();
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->is_self);
    for (const char* id : {"7", "7.0", R"("7")"}) {
        // An entry with the own id neither adds a player nor changes the own actor, so the fake
        // name and position must have no effect.
        w().upsert_player(parse(std::string(R"({"id":)") + id + R"(,"x":1,"y":2,"name":"Giả"})"));
        EXPECT_EQ(w().players().size(), 0u) << id;
        EXPECT_EQ(w().player_actor(parse(id)), me);
    }
    EXPECT_EQ(me->name_text(), "Lâm Phong");
    EXPECT_EQ(me->position(), Vec2(300, 400));
}

TEST_F(WorldView, PlayerEntries) {
    rig.feed(R"({"t":"player_join","player":{"id":21,"x":350,"y":420}})");
    QuilActor* p = w().player_actor(21);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name_text(), "Đạo hữu");
    // These are 0.965, 0.769 and 0.325 times 0.85, the same 15 % darkening that is applied to the
    // sect colour further down.
    EXPECT_NEAR(p->body_color.r, 0.82025f, 1e-5f);
    EXPECT_NEAR(p->body_color.g, 0.65365f, 1e-5f);
    EXPECT_NEAR(p->body_color.b, 0.27625f, 1e-5f);
    EXPECT_EQ(p->target_h, 128.0);
    EXPECT_EQ(p->position(), Vec2(350, 420));
    EXPECT_EQ(p->kind, "player");

    // The entry and its look disagree on purpose. Mount and skin from the entry win over those in
    // visual, so the sword's flying state does not remain, and upleft is reduced to up.
    rig.feed(R"({"t":"player_move","id":21,"x":400,"y":420,"dir":"upleft","act":"atk","mount":"beast_lang",
                 "level":12,"sect":2,"visual":{"mount":"sword","skin":"tc"},"skin":"pv"})");
    EXPECT_EQ(p->mount, "beast_lang") << "the entry's mount comes after the look";
    EXPECT_FALSE(p->flying);
    EXPECT_EQ(p->skin, "pv");
    EXPECT_EQ(p->facing, "up");
    EXPECT_EQ(p->_attack_t, QuilActor::ATTACK_DUR);
    EXPECT_EQ(p->sub_text, QuilDefs::realm_text("", 12));
    EXPECT_EQ(p->body_color, QuilDefs::sect_color(2).darkened(0.15f));
    EXPECT_EQ(w().player_info(21), (Json{{"id", 21}, {"name", "Đạo hữu"}, {"x", 400.0f}, {"y", 420.0f},
                                        {"pk", false}, {"flying", false}}));
    rig.frame();
    // One frame closes 10/60 of the 50 unit gap, about 8.33, so the actor is drawn near 358.33
    // while the server's position is already 400.
    EXPECT_NEAR(p->position().x, 350 + 50 * (10.0f / 60), 1e-3f) << "glides toward the server's position";

    // Both entries land on the same record with id 0, and the second one only renames it; player
    // 21 is still the first record.
    w().upsert_player(parse(R"({"x":5,"y":6})"));
    w().upsert_player(parse(R"({"id":{"a":1},"name":"Vô Danh"})"));
    ASSERT_EQ(w().players().size(), 2u) << "no id and an object id are both player 0";
    EXPECT_EQ(w().players().records()[1].id, 0);
    EXPECT_EQ(w().player_actor(0)->name_text(), "Vô Danh");
    rig.feed(R"({"t":"player_leave","id":0})");
    EXPECT_EQ(w().player_actor(0), nullptr);
    w().remove_player(Json("21"));
    EXPECT_EQ(w().players().size(), 0u) << "\"21\" removes the player who arrived as 21";
    // Removal takes the player out of the registry at once, but the actor leaves the tree during
    // the next frame.
    rig.frame();
    EXPECT_EQ(w().child_count(), 3u) << "freed actors leave the tree";
}

// Removing, restyling or asking for an unknown id must not create an actor. A move message does
// create one, as the next test shows.
TEST_F(WorldView, UnknownIdsGiveNothing) {
    w().remove_player(99);
    w().apply_player_visual(99, Json::object());
    w().remove_monster(99);
    EXPECT_EQ(w().player_actor(99), nullptr);
    EXPECT_EQ(w().monster_actor(99), nullptr);
    EXPECT_EQ(w().player_info(99), Json::object());
    EXPECT_EQ(w().monster_world_pos(99), QuilWorld::NO_POS);
    EXPECT_EQ(w().child_count(), 3u);
}

TEST_F(WorldView, MonsterEntries) {
    // The move is the first word of this monster, so it is created with defaults: no species,
    // level 1 and height 104.
    rig.feed(R"({"t":"monster_move","id":301,"x":500,"y":420})");
    QuilActor* m = w().monster_actor(301);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->species, "");
    EXPECT_EQ(m->sub_text, "Lv 1");
    EXPECT_EQ(m->target_h, 104.0);
    EXPECT_EQ(m->body_color, eng::Color(0.6f, 0.4f, 0.4f));
    EXPECT_EQ(m->_spawn_t, 0.0) << "fades in";

    rig.feed(R"({"t":"monster_spawn","monster":{"id":302,"species":"ma_vuong","boss":true,"x":1,"y":2}})");
    // A species without a height of its own gets 190 as a boss, against 104 for an ordinary one;
    // cho_hoang is listed and gets 84.
    EXPECT_EQ(w().monster_actor(302)->target_h, 190.0) << "an unlisted boss";
    rig.feed(R"({"t":"monster_spawn","monster":{"id":303,"species":"cho_hoang","level":4,"x":1,"y":2}})");
    QuilActor* dog = w().monster_actor(303);
    EXPECT_EQ(dog->target_h, 84.0);
    EXPECT_EQ(dog->name_text(), QuilDefs::monster_name("cho_hoang"));
    EXPECT_EQ(dog->sub_text, "Lv 4");

    // Species is fixed at creation, so a later message cannot change it or the height taken from
    // it, while boss, act and hp are updated.
    rig.feed(R"({"t":"monster_move","id":303,"species":"linh_ho","boss":true,"act":"attack","x":9,"y":8,"hp":5})");
    EXPECT_EQ(dog->species, "cho_hoang") << "species and height never change";
    EXPECT_EQ(dog->target_h, 84.0);
    EXPECT_TRUE(dog->is_boss);
    EXPECT_EQ(dog->_attack_t, QuilActor::ATTACK_DUR);
    EXPECT_EQ(dog->hp(), 5.0);

    const auto& snap = w().monsters_snapshot();
    ASSERT_EQ(snap.size(), 3u);
    EXPECT_EQ(snap[0].id, 301);
    EXPECT_EQ(snap[1].id, 302);
    EXPECT_EQ(snap[2].id, 303);
    EXPECT_EQ(snap[2].pos, Vec2(9, 8)) << "the glide target, not the drawn position";
    EXPECT_EQ(snap[2].species, "cho_hoang");
    EXPECT_TRUE(snap[2].boss);
    EXPECT_EQ(snap[2].hp, 5.0);
    EXPECT_EQ(w().monster_world_pos(Json("303")), Vec2(9, 8));
}

TEST_F(WorldView, SelectionPulsesOnce) {
    for (int id : {301, 302}) w().upsert_monster(Json{{"id", id}});
    QuilActor* a = w().monster_actor(301);
    QuilActor* b = w().monster_actor(302);
    w().set_selected_monster(Json("301"));
    EXPECT_TRUE(a->selected);
    EXPECT_FALSE(b->selected);
    EXPECT_EQ(a->_target_pulse_t, 0.45);
    // Set by hand to a value a restart would overwrite with 0.45, so selecting the same monster
    // again can be told apart from a new selection.
    a->_target_pulse_t = 0.1;
    w().set_selected_monster(301);
    EXPECT_EQ(a->_target_pulse_t, 0.1) << "no new pulse while it stays selected";
    // A null id matches no monster and so clears the selection.
    w().set_selected_monster(Json());
    EXPECT_FALSE(a->selected);
    EXPECT_FALSE(b->selected);
}

// Checks the state left after a whole recorded session. Leaving removes a player, but death alone
// does not remove a monster: it stays in the registry and the snapshot, marked as dead.
TEST_F(WorldView, RecordedSessionThroughTheController) {
    rig.feed_fixture_lines("session.jsonl");
    QuilActor* me = w().own_actor();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->name_text(), "Lâm Phong");
    EXPECT_EQ(w().player_actor(21), nullptr) << "player_leave";
    QuilActor* wolf = w().monster_actor(301);
    ASSERT_NE(wolf, nullptr) << "a dead monster stays until its removal";
    EXPECT_TRUE(wolf->dead());
    EXPECT_EQ(w().monsters_snapshot().size(), 1u);
    EXPECT_TRUE(w().monsters_snapshot()[0].dead);
    EXPECT_TRUE(w().visible());
}

TEST_F(WorldView, OwnActorFromTheState) {
    // The map comes first, since an own actor without a position is put at its middle: 2560 / 2 =
    // 1280 and 1792 / 2 = 896.
    w().set_map(Json{{"id", "village"}}, false);
    QuilActor* me = w().make_self(parse(R"({"id":7,"name":"Lâm Phong","level":12,"gender":"f","sect":3,
        "visual":{"skin":"","mount":"beast_ho","weapon":{"type":5}},"skin":"tc","dir":"left"})"));
    ASSERT_EQ(me, w().own_actor());
    // An empty skin that is present in the look still counts, so the outer tc is not used.
    EXPECT_EQ(me->skin, "") << "the look's present skin wins";
    EXPECT_EQ(me->mount, "sword") << "any mount shows as the flying sword";
    EXPECT_TRUE(me->flying);
    EXPECT_TRUE(me->has_weapon);
    EXPECT_EQ(me->facing, "left");
    EXPECT_EQ(me->position(), Vec2(1280, 896)) << "no position: the map's middle";
    EXPECT_EQ(w().cam, w().clamp_cam({1280, 896})) << "the camera snaps to it";
    EXPECT_EQ(me->sub_text, QuilDefs::realm_text("", 12));

    // This state has no visual, so the skin comes from the outer field and the mount is cleared,
    // while a missing gender keeps its old value.
    w().refresh_self_look(parse(R"({"level":40,"sect":1,"skin":"vip_kim_o"})"));
    EXPECT_EQ(w().own_actor(), me) << "updated in place";
    EXPECT_EQ(me->level, 40);
    EXPECT_EQ(me->gender, "f") << "kept when the state has none";
    EXPECT_EQ(me->skin, "vip_kim_o");
    EXPECT_EQ(me->mount, "");
    EXPECT_EQ(me->body_color, QuilDefs::sect_color(1).darkened(0.15f));
    EXPECT_EQ(me->name_text(), "Lâm Phong") << "the name is the controller's";

    // A second call makes a new actor in place of the old one, so pointers to the old one must not
    // be used once a frame has run.
    QuilActor* again = w().make_self(parse(R"({"id":7})"));
    EXPECT_NE(again, me);
    rig.frame();
    EXPECT_EQ(w().own_actor(), again);
    // With false as the second argument the own actor is dropped too; passing true keeps it.
    w().set_map(Json{{"id", "town"}}, false);
    EXPECT_EQ(w().own_actor(), nullptr);
}

TEST_F(WorldView, EveryActorItMakesDrawsTrailSparksFromTheWorldsSeededSource) {
    w().set_map(Json{{"id", "village"}}, true);
    rig.feed(R"({"t":"player_join","player":{"id":21,"x":350,"y":420}})");
    rig.feed(R"({"t":"monster_move","id":301,"x":500,"y":420})");
    // One actor from each way the world makes them: own, player, monster and NPC.
    std::vector<QuilActor*> actors{w().make_self(parse(R"({"id":7})")), w().player_actor(21), w().monster_actor(301)};
    ASSERT_FALSE(w().npcs().empty());
    actors.push_back(w().npcs().front().actor.get());
    for (QuilActor* a : actors) {
        ASSERT_NE(a, nullptr);
        // Each actor is given the same mount and a running act, so that all of them leave a trail.
        a->mount = "beast_lang";
        a->act = "run";
    }
    // Every actor's sparks after the world is seeded; one drawing from a source of its own would
    // not repeat under the same seed.
    auto sparks = [&](uint64_t seed) {
        w().reseed(seed);
        std::vector<Vec2> out;
        for (QuilActor* a : actors) {
            // Leftover sparks or accumulated time would change how many are drawn, so both are
            // cleared before each run. The actors share one source, so their order must stay the
            // same as well.
            a->_trail.clear();
            a->_trail_acc = 0;
            a->_update_trail(0.5);
            EXPECT_FALSE(a->_trail.empty()) << a->kind;
            for (const QuilTrailParticle& p : a->_trail) out.insert(out.end(), {p.pos, p.vel});
        }
        return out;
    };
    const std::vector<Vec2> first = sparks(3);
    EXPECT_EQ(sparks(3), first) << "the same seed, the same sparks";
    EXPECT_NE(sparks(4), first);
}

TEST_F(WorldView, StoryNpcs) {
    w().set_map(Json{{"id", "assembly"}}, true);
    const Vec2 luc = w().npc_pos("luc_dang");
    ASSERT_NE(luc, QuilWorld::NO_POS);
    EXPECT_EQ(w().nearest_npc(luc, 50).id, "luc_dang");
    EXPECT_EQ(w().nearest_npc(luc, 50).name, "Lục Đăng");
    // A point exactly 50 away with a limit of 50 is not found.
    EXPECT_FALSE(w().nearest_npc(luc + Vec2{50, 0}, 50).found) << "strictly nearer than the limit";
    // Hiding affects the search for the nearest NPC only; a lookup by id still gives the position.
    w().refresh_story_npcs(20);
    EXPECT_FALSE(w().nearest_npc(luc, 50).found) << "hidden from step 20";
    EXPECT_EQ(w().npc_pos("luc_dang"), luc);
    EXPECT_EQ(w().npc_pos("hua_lao"), QuilWorld::NO_POS) << "not on this map";

    w().set_map(Json{{"id", "village"}}, true);
    QuilActor* elder = nullptr;
    for (const auto& n : w().npcs()) {
        if (n.id == "hua_lao") elder = n.actor.get();
    }
    ASSERT_NE(elder, nullptr);
    EXPECT_EQ(elder->kind, "npc");
    EXPECT_EQ(elder->npc_id, "hua_lao");
    EXPECT_EQ(elder->sub_text, "Trúc Cơ viên mãn · Trưởng thôn");
    w().refresh_story_npcs(28);
    EXPECT_EQ(elder->sub_text, "Trúc Cơ viên mãn · Hồn ma đình làng");
    EXPECT_EQ(elder->modulate(), eng::Color(0.78f, 0.92f, 1.0f, 0.72f));
    // Stepping back from 28 to 27 restores the title and the colour, so the look follows the given
    // step and not the order of calls.
    w().refresh_story_npcs(27);
    EXPECT_EQ(elder->sub_text, "Trúc Cơ viên mãn · Trưởng thôn");
    EXPECT_EQ(elder->modulate(), eng::Color());
    EXPECT_EQ(elder->name_text(), "Hứa Thủ Nguyên");
}

// Players, monsters and running effects go with the old map, while the own actor survives because
// true is passed.
TEST_F(WorldView, MapSetUpDropsTheOldMapsCharacters) {
    w().set_map(Json{{"id", "village"}}, true);
    const size_t npcs = w().npcs().size();
    ASSERT_GT(npcs, 0u);
    w().make_self(Json{{"id", 7}});
    w().upsert_player(Json{{"id", 2}});
    w().upsert_monster(Json{{"id", 3}});
    w().fx().spawn_ring({10, 10});
    w().set_map(parse(R"({"id":"town","w":3000,"height":2000,"portals":[{"x":1,"y":2,"to":"village"}]})"), true);
    EXPECT_EQ(w().map_id(), "town");
    EXPECT_EQ(w().map_name(), QuilDefs::map_name("town"));
    EXPECT_EQ(w().map_w, 3000.0);
    EXPECT_EQ(w().map_h, 2000.0);
    EXPECT_TRUE(w().safe);
    EXPECT_EQ(w().portals.size(), 1u);
    EXPECT_EQ(w().players().size(), 0u);
    EXPECT_EQ(w().monsters().size(), 0u);
    EXPECT_EQ(w().fx_layer()->active_fx(), 0);
    EXPECT_NE(w().own_actor(), nullptr) << "kept";
    // Dropped actors are still children until a frame has run, so the count is taken after it.
    rig.frame();
    EXPECT_EQ(w().child_count(), 3 + 1 + w().npcs().size() + w()._props.size() + w().ambient()._critters.size())
        << "layers, own actor, NPCs, props, critters";

    // An unknown map with no fields gets the default width and no portals, so nothing of the town
    // carries over; a numeric id becomes text.
    w().set_map(parse(R"({"id":42})"), true);
    EXPECT_EQ(w().map_id(), "42");
    EXPECT_FALSE(w().safe);
    EXPECT_EQ(w().map_w, 2560.0);
    EXPECT_TRUE(w().portals.empty());
}

}  // namespace
