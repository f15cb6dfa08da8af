/*
 * Drives the input router of a scene tree with made-up events and records who sees them. An event
 * passes the observing nodes, then the interface stages, then the unhandled stage of the nodes,
 * and ends at the first one that returns true. Events reach the router in two ways: push() queues
 * them until the tree's next step, while route() dispatches at once. The helper stages write into
 * a string or counters, so the order of calls can be compared exactly. A touch that nobody takes
 * is offered again as a mouse event, and several tests pin down when that happens.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_router.h"
#include "engine/scene/scene_tree.h"

using eng::InputEvent;
using eng::MouseButtonEvent;
using eng::PointerOrigin;
using eng::SceneTree;
using eng::TouchEvent;

namespace {

/** A node that logs both node stages and may stop the event in one of them. */
class StageNode : public eng::Node {
public:
    // The log is borrowed and shared between nodes, so the string must outlive them; the tests
    // declare it before the tree.
    StageNode(std::string name, std::string* log) : Node(std::move(name)), _log(log) {}
    bool stop_input = false;
    bool stop_unhandled = false;

protected:
    bool input(const InputEvent&) override {
        *_log += "in:" + name() + " ";
        return stop_input;
    }
    bool unhandled_input(const InputEvent&) override {
        *_log += "un:" + name() + " ";
        return stop_unhandled;
    }

private:
    std::string* _log;
};

/** The interface's stand-in: logs and may take events. */
class UiStage : public eng::InputStage {
public:
    UiStage(std::string name, std::string* log) : _name(std::move(name)), _log(log) {}
    bool take = false;
    bool handle_input(const InputEvent&) override {
        *_log += "ui:" + _name + " ";
        // The call is logged before the answer is given, so a stage that takes the event still
        // shows up in the log.
        return take;
    }

private:
    std::string _name;
    std::string* _log;
};

/** A button that answers both touch presses and left mouse presses, counting activations. */
class TapButton : public eng::InputStage {
public:
    int fired = 0;
    int touch_seen = 0;
    int mouse_seen = 0;
    bool handle_input(const InputEvent& e) override {
        // Only the press counts. The release falls through and returns false, so it stays untaken.
        if (auto* t = e.as<TouchEvent>(); t && t->pressed) {
            ++touch_seen;
            ++fired;
            return true;
        }
        // An emulated press would be counted here as well, since the origin is not looked at;
        // fired would then reach 2 for one tap.
        if (auto* m = e.as<MouseButtonEvent>(); m && m->pressed && m->button == eng::MouseButton::Left) {
            ++mouse_seen;
            ++fired;
            return true;
        }
        return false;
    }
};

/** A mouse-only list: counts left presses and releases, and whether they were emulated. */
class MouseList : public eng::InputStage {
public:
    std::string log;
    bool handle_input(const InputEvent& e) override {
        // Touch, drag and motion events are left untaken, which lets a touch go on to become a
        // mouse event.
        if (auto* m = e.as<MouseButtonEvent>()) {
            log += m->pressed ? "down" : "up";
            // The origin is logged too, so a real click can be told from one made out of a touch.
            log += m->origin == PointerOrigin::TouchEmulated ? "(touch) " : "(mouse) ";
            return true;
        }
        return false;
    }
};

InputEvent touch(int index, bool pressed) { return eng::synthetic_touch(index, pressed, {100, 100}); }

}  // namespace

TEST(InputRouting, StagesRunObserversThenInterfaceThenUnhandledAndStopAtTheTaker) {
    struct Case {
        const char* what;
        int stopper;  // 0 none, 1 observer "front", 2 interface, 3 unhandled "front"
        const char* seen;
    };
    const Case cases[] = {
        {"nobody stops", 0, "in:front in:back ui:hud un:front un:back "},
        {"an observer stops", 1, "in:front "},
        {"a control stops: the unhandled stage never sees it", 2, "in:front in:back ui:hud "},
        {"the frontmost unhandled node stops", 3, "in:front in:back ui:hud un:front "},
    };
    for (const Case& c : cases) {
        std::string log;
        SceneTree tree;
        auto* back = tree.root().make_child<StageNode>("back", &log);
        // front is added after back and therefore lies on top. The expected logs have it visited
        // first in both node stages.
        auto* front = tree.root().make_child<StageNode>("front", &log);
        UiStage hud("hud", &log);
        tree.input().add_stage(&hud, 0);
        // At most one of the three flags is set per case; with stopper 0 all stay false and the
        // event runs through every stage.
        front->stop_input = c.stopper == 1;
        hud.take = c.stopper == 2;
        front->stop_unhandled = c.stopper == 3;
        // The event only waits in the queue here; the step on the next line delivers it.
        tree.input().push(InputEvent{eng::KeyEvent{eng::Key::J, true, false, 0}});
        tree.step(0.016);
        EXPECT_EQ(log, c.seen) << c.what;
        (void)back;
        // The router holds a plain pointer to the local hud, which is destroyed before the tree,
        // so it is taken out first.
        tree.input().remove_stage(&hud);
    }
}

TEST(InputRouting, InterfaceStagesRunByPriority) {
    std::string log;
    SceneTree tree;
    UiStage low("low", &log), high("high", &log), keyboard("keyboard", &log);
    // Stages are added from the lowest priority to the highest, so the expected order, highest
    // first, cannot come from the order of adding.
    tree.input().add_stage(&low, 0);
    tree.input().add_stage(&high, 10);
    tree.input().add_stage(&keyboard, 100);
    tree.input().route(InputEvent{eng::TextEvent{"ấ"}});
    EXPECT_EQ(log, "ui:keyboard ui:high ui:low ");
    tree.input().remove_stage(&high);
    log.clear();
    // After the removal the other two keep their relative order, and the removed stage is no
    // longer called.
    tree.input().route(InputEvent{eng::TextEvent{"a"}});
    EXPECT_EQ(log, "ui:keyboard ui:low ");
}

TEST(InputRouting, TouchTapFiresAControlOnceWhateverItListensTo) {
    SceneTree tree;
    TapButton both;
    tree.input().add_stage(&both, 0);
    // Both halves of the tap are queued and handled within a single step.
    tree.input().push(touch(0, true));
    tree.input().push(touch(0, false));
    tree.step(0.016);
    EXPECT_EQ(both.fired, 1);
    EXPECT_EQ(both.touch_seen, 1);
    EXPECT_EQ(both.mouse_seen, 0) << "the taken touch suppresses its emulated press";
    tree.input().remove_stage(&both);
}

TEST(InputRouting, UntakenTouchArrivesAsOneEmulatedMouseSequence) {
    SceneTree tree;
    MouseList list;
    tree.input().add_stage(&list, 0);
    tree.input().push(touch(0, true));
    tree.input().push(eng::synthetic_drag(0, {120, 90}, {20, -10}));
    tree.input().push(touch(1, true));   // a second finger never emulates the mouse
    tree.input().push(touch(1, false));
    tree.input().push(touch(0, false));
    tree.input().push(eng::synthetic_mouse_button(eng::MouseButton::Left, true, {5, 5}));
    tree.step(0.016);
    // The drag leaves no entry because the list logs button events only, and finger 1 adds none
    // between the first finger's down and up.
    EXPECT_EQ(list.log, "down(touch) up(touch) down(mouse) ");
    // The real click came last, so its position replaces the one left by the finger.
    EXPECT_EQ(tree.input().mouse_position(), eng::Vec2(5, 5));
    tree.input().remove_stage(&list);
}

TEST(InputRouting, EmulatedReleaseFollowsEvenWhenTheTouchReleaseIsTaken) {
    // A press that went out as a mouse press must be closed, or the control stays held.
    struct ReleaseTaker : eng::InputStage {
        bool handle_input(const InputEvent& e) override {
            auto* t = e.as<TouchEvent>();
            // Presses pass through, so the list below gets its emulated press; only the touch
            // release is taken.
            return t && !t->pressed;
        }
    } taker;
    SceneTree tree;
    MouseList list;
    // Priority 10 puts the taker ahead of the list, so the touch release never reaches the list as
    // a touch.
    tree.input().add_stage(&taker, 10);
    tree.input().add_stage(&list, 0);
    tree.input().route(touch(0, true));
    tree.input().route(touch(0, false));
    EXPECT_EQ(list.log, "down(touch) up(touch) ");
    tree.input().remove_stage(&taker);
    tree.input().remove_stage(&list);
}

TEST(InputRouting, EventsPushedWhileDispatchingWaitForTheNextFrame) {
    struct Injector : eng::InputStage {
        eng::InputRouter* router = nullptr;
        int seen = 0;
        bool handle_input(const InputEvent&) override {
            // Only the first event causes a push. Without that condition each delivered event
            // would queue another, and the count would grow with every step.
            if (seen++ == 0) router->push(InputEvent{eng::TextEvent{"again"}, eng::EventSource::Synthetic});
            return true;
        }
    } inj;
    SceneTree tree;
    inj.router = &tree.input();
    tree.input().add_stage(&inj, 0);
    tree.input().push(InputEvent{eng::TextEvent{"x"}});
    tree.step(0.016);
    // A router that kept draining its queue until empty would already show 2 here.
    EXPECT_EQ(inj.seen, 1);
    tree.step(0.016);
    EXPECT_EQ(inj.seen, 2);
    tree.input().remove_stage(&inj);
}

TEST(InputRouting, HeldKeysFollowPressAndReleaseEvenWhenTaken) {
    std::string log;
    SceneTree tree;
    UiStage taker("taker", &log);
    // The stage takes every event, so the key state below can only be right if the router records
    // it regardless of who takes the event.
    taker.take = true;
    tree.input().add_stage(&taker, 0);
    auto key = [](eng::Key k, bool down) {
        return InputEvent{eng::KeyEvent{k, down, false, eng::MOD_SHIFT}};
    };
    tree.input().route(key(eng::Key::W, true));
    tree.input().route(key(eng::Key::LeftShift, true));
    EXPECT_TRUE(tree.input().key_held(eng::Key::W));
    EXPECT_EQ(tree.input().mods(), eng::MOD_SHIFT);
    tree.input().route(key(eng::Key::W, false));
    EXPECT_FALSE(tree.input().key_held(eng::Key::W));
    EXPECT_TRUE(tree.input().key_held(eng::Key::LeftShift));
    // LeftShift never got a release event, so this call alone must clear it.
    tree.input().release_all_keys();
    EXPECT_FALSE(tree.input().key_held(eng::Key::LeftShift));
    EXPECT_FALSE(tree.input().key_held(eng::Key::Count));
    tree.input().remove_stage(&taker);
}

TEST(InputEvents, PointerPositionOnlyForPointerEvents) {
    const eng::Vec2 at{12, 34};
    EXPECT_EQ(eng::synthetic_touch(1, true, at).pointer_position(), at);
    EXPECT_EQ(eng::synthetic_drag(0, at, {1, 1}).pointer_position(), at);
    EXPECT_EQ(eng::synthetic_mouse_button(eng::MouseButton::Right, false, at).pointer_position(), at);
    EXPECT_EQ(eng::synthetic_mouse_motion(at, {}).pointer_position(), at);
    EXPECT_EQ((InputEvent{eng::MouseWheelEvent{{0, 1}, at}}).pointer_position(), at);
    // Key and text events give no value at all, not a zero position, which would be a real point
    // on the screen.
    EXPECT_EQ(eng::synthetic_key(eng::Key::A, true).pointer_position(), std::nullopt);
    EXPECT_EQ((InputEvent{eng::TextEvent{"ư"}}).pointer_position(), std::nullopt);
}
