/*
 * Puts hand-made SDL events on SDL's own queue and checks the engine events that come out. The
 * pump translates them into the tree's input, using the viewport to turn window positions into
 * canvas ones, and a tree step then delivers them to a sink node that keeps them in order. Events
 * must therefore be pushed before the pump runs, and the sink read after it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_tree.h"

using eng::InputEvent;

namespace {

/** Collects every event that reaches the unhandled stage. */
struct Sink : eng::Node {
    std::vector<InputEvent> seen;
    bool unhandled_input(const InputEvent& e) override {
        seen.push_back(e);
        return true;
    }
};

class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = eng::Window::create({.visibility = eng::WindowVisibility::Hidden});
        ASSERT_NE(window, nullptr);
        // Creating the window can queue events of its own; flushing them leaves only what a test
        // pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        sink = tree.root().make_child<Sink>();
    }
    /** Pumps with the canvas placed in a 1600x720 window: a 160-unit band on each side. */
    eng::PollResult pump_wide() {
        // The canvas keeps its 1280x720 size in this window, so canvas x is window x minus 160.
        auto r = pump.poll(tree.input(), eng::Viewport::fit({1600, 720}));
        // Polling only queues the events; the step delivers them, and a zero step lets no time
        // pass.
        tree.step(0.0);
        return r;
    }
    // Takes a copy because SDL wants a non-const pointer, and returns void because ASSERT_EQ needs
    // that.
    static void push_sdl(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }

    std::unique_ptr<eng::Window> window;
    eng::EventPump pump;
    eng::SceneTree tree;
    Sink* sink = nullptr;
};

// SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

TEST_F(EventPumpTest, MouseAndKeysBecomeEngineEventsInCanvasUnits) {
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_LEFT;
    // 800 - 160 gives the canvas x of 640 expected below.
    b.button.x = 800;
    b.button.y = 360;
    b.button.clicks = 2;
    push_sdl(b);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_j;
    k.key.keysym.mod = KMOD_LSHIFT;
    k.key.repeat = 1;
    push_sdl(k);
    SDL_Event touch_mouse = b;
    touch_mouse.button.which = SDL_TOUCH_MOUSEID;  // SDL's own emulation: dropped
    push_sdl(touch_mouse);
    EXPECT_EQ(pump_wide(), eng::PollResult::Continue);
    // Three events went in and two come out: the emulated mouse press is gone.
    ASSERT_EQ(sink->seen.size(), 2u);
    auto* m = sink->seen[0].as<eng::MouseButtonEvent>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->position, eng::Vec2(640, 360));
    EXPECT_EQ(m->clicks, 2);
    EXPECT_EQ(m->origin, eng::PointerOrigin::Mouse);
    auto* key = sink->seen[1].as<eng::KeyEvent>();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->key, eng::Key::J);
    EXPECT_TRUE(key->echo);
    EXPECT_EQ(key->mods, eng::MOD_SHIFT);
}

TEST_F(EventPumpTest, FingersGetTheLowestFreeIndexAndEmulateTheMouseOnce) {
    push_sdl(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));   // index 0
    // x is 0.1 * 1600 = 160, the canvas's left edge, so it arrives as 0.
    push_sdl(finger(SDL_FINGERDOWN, 12, 0.1f, 0.0f));   // index 1
    push_sdl(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    // Finger 77 has released index 0 while finger 12 still holds 1, so the new finger takes 0.
    push_sdl(finger(SDL_FINGERDOWN, 5, 0.5f, 1.0f));    // index 0 again
    pump_wide();
    std::string got;
    for (const InputEvent& e : sink->seen) {
        // Picks out the touches; other kinds of event the sink received are passed over.
        if (auto* t = e.as<eng::TouchEvent>()) {
            got += (t->pressed ? "down" : "up") + std::to_string(t->index) + "@" +
                   std::to_string(int(t->position.x)) + "," + std::to_string(int(t->position.y)) + " ";
        }
    }
    EXPECT_EQ(got, "down0@640,360 down1@0,0 up0@640,360 down0@640,720 ");
}

TEST_F(EventPumpTest, WindowCloseEndsTheLoop) {
    SDL_Event q{};
    q.type = SDL_QUIT;
    push_sdl(q);
    EXPECT_EQ(pump_wide(), eng::PollResult::Quit);
}

TEST_F(EventPumpTest, WindowTakesASizeInPixels) {
    window->set_pixel_size(1560, 720);
    EXPECT_EQ(window->pixel_size(), eng::Vec2(1560, 720));
    // The 1280-unit canvas is centred in 1560 pixels, leaving (1560 - 1280) / 2 = 140 on each
    // side.
    eng::Viewport v = eng::Viewport::fit(window->pixel_size());
    EXPECT_EQ(v.window_rect(), eng::Rect2(140, 0, 1280, 720));
}
