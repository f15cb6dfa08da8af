#pragma once
// The groups of the full run, in their order, each one function taking the run. A failed check
// prints its own text and the run goes on.
//   quil_selftest_signin.cpp   groups 1–7: sign-in screens and touch focus, the first village,
//                              ambient life, the chat hub, the first combat, the sect choice,
//                              the phone-shaped village
//   quil_selftest_routes.cpp   groups 8–17: the joystick, a ground tap, the quest tracker, idle
//                              breathing, route guidance and the quest destinations
//   quil_selftest_movement.cpp groups 18–21: collision with a house, eight-way movement, the
//                              dodge, AUTO steering
//   quil_selftest_mounts.cpp   groups 22–28: the flying sword, the sword mount and outfit rules,
//                              the top sword's trail, an old beast mount, AUTO while mounted,
//                              the dismount on attack, the wardrobe pages
//   quil_selftest_scenes.cpp   groups 29–32: the dialogue picture, four scenes, the skill slots
//                              and picker, the village's signposts and arrival line
//   quil_selftest_combat.cpp   groups 33–37: spawn fade and a critical hit, the kill burst and
//                              AUTO's pause, AUTO's sticky target and potion, hurt feedback
//   quil_selftest_signatures.cpp groups 38–42: skill 4 of every branch, the sword's three timed
//                              signatures, the Nguyên Anh skill of every weapon type
//   quil_selftest_tribulation.cpp group 43: the breakthrough dialog and the own tribulation
//   quil_selftest_poses.cpp    groups 44–45: posed sword swings, the idle weapon rules
//   quil_selftest_tour.cpp     groups 46–47: every panel once, the map tour
// Groups 44 and 47 run only with a screenshot folder.
#include "engine/core/task.h"

class QuilSelftest;

class QuilSelftestSignin {
public:
    /** Groups 1–7. */
    static eng::Task run(QuilSelftest& s);

    static eng::Task sign_in(QuilSelftest& s);
    static eng::Task first_village(QuilSelftest& s);
    static eng::Task ambient_life(QuilSelftest& s);
    static eng::Task chat_hub(QuilSelftest& s);
    static eng::Task first_combat(QuilSelftest& s);
    static eng::Task sect_choice(QuilSelftest& s);
    static eng::Task phone_village(QuilSelftest& s);
};

class QuilSelftestRoutes {
public:
    /** Groups 8–17. */
    static eng::Task run(QuilSelftest& s);

    static void joystick_size(QuilSelftest& s);
    static void ground_tap(QuilSelftest& s);
    static void analog_stick(QuilSelftest& s);
    static void dead_zone(QuilSelftest& s);
    static eng::Task quest_tracker(QuilSelftest& s);
    static void idle_breathing(QuilSelftest& s);
    static void route_to_npc(QuilSelftest& s);
    static eng::Task cross_map_route(QuilSelftest& s);
    static void quest_tap_dedupe(QuilSelftest& s);
    static void quest_destinations(QuilSelftest& s);
};

class QuilSelftestMovement {
public:
    /** Groups 18–21, by direct frame steps. */
    static void run(QuilSelftest& s);

    static void house_collision(QuilSelftest& s);
    /** Group 18 after its entry: four seconds of full tilt north, from wherever the player is. */
    static void walk_north(QuilSelftest& s);
    static void diagonal(QuilSelftest& s);
    static void dodge(QuilSelftest& s);
    static void auto_steering(QuilSelftest& s);

    /** AUTO on or off as the player's button leaves it: the field, and the HUD showing it. */
    static void set_auto(QuilSelftest& s, bool on);
};

class QuilSelftestMounts {
public:
    /** Groups 22–28. */
    static eng::Task run(QuilSelftest& s);

    static eng::Task flying_sword_picture(QuilSelftest& s);
    static eng::Task sword_mount(QuilSelftest& s);
    static eng::Task top_flying_sword(QuilSelftest& s);
    static eng::Task legacy_beast(QuilSelftest& s);
    static void auto_mounted(QuilSelftest& s);
    static void attack_dismounts(QuilSelftest& s);
    static eng::Task wardrobe(QuilSelftest& s);
};

class QuilSelftestScenes {
public:
    /** Groups 29–32. */
    static eng::Task run(QuilSelftest& s);

    static eng::Task dialogue_picture(QuilSelftest& s);
    static eng::Task scene_pictures(QuilSelftest& s);
    static eng::Task skill_slots(QuilSelftest& s);
    static eng::Task signposts(QuilSelftest& s);
};

class QuilSelftestCombat {
public:
    /** Groups 33–37. */
    static eng::Task run(QuilSelftest& s);

    static eng::Task spawn_and_crit(QuilSelftest& s);
    static eng::Task kill_burst(QuilSelftest& s);
    static void sticky_target(QuilSelftest& s);
    static void auto_potion(QuilSelftest& s);
    static eng::Task hurt_feedback(QuilSelftest& s);
};

class QuilSelftestSignatures {
public:
    /** Groups 38–42, the menu grid closed meanwhile. */
    static eng::Task run(QuilSelftest& s);

    static eng::Task branch_skill4(QuilSelftest& s);
    static eng::Task sword_rain(QuilSelftest& s);
    static eng::Task giant_sword(QuilSelftest& s);
    static eng::Task spirit_clone(QuilSelftest& s);
    static eng::Task clone_templates(QuilSelftest& s);
};

class QuilSelftestTribulation {
public:
    /** Group 43. */
    static eng::Task run(QuilSelftest& s);

    static eng::Task confirm_dialog(QuilSelftest& s);
    static eng::Task gather_and_lock(QuilSelftest& s);
    static eng::Task final_bolt(QuilSelftest& s);
    static eng::Task success_and_failure(QuilSelftest& s);
};

class QuilSelftestPoses {
public:
    /** Groups 44 (with a screenshot folder) and 45. */
    static eng::Task run(QuilSelftest& s);

    static eng::Task posed_swings(QuilSelftest& s);
    static eng::Task idle_weapon(QuilSelftest& s);
};

class QuilSelftestTour {
public:
    /** Groups 46 and 47 (with a screenshot folder). */
    static eng::Task run(QuilSelftest& s);

    static eng::Task every_panel(QuilSelftest& s);
    static eng::Task map_tour(QuilSelftest& s);
};
