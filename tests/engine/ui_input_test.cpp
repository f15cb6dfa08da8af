// Widget dispatch: pointer filters, layers, capture, touch forms, focus and a button that frees
// itself, all through the real router with synthetic events.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/check_box.h"
#include "engine/ui/slider.h"
#include "engine/ui/tooltip_view.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "ui_test_support.h"

using namespace eng;

namespace {

using UiInput = ui_test::UiFixture;

/** A button that counts its presses. */
struct Counted {
    Button* button;
    int presses = 0;
    Connection c;
    explicit Counted(Button* b) : button(b) { c = b->pressed.connect([this] { ++presses; }); }
};

TEST_F(UiInput, ALabelInFrontPassesThePressToTheButtonOnlyWhenItIgnoresThePointer) {
    struct Case {
        PointerFilter label_filter;
        int button_presses;
        int world_presses;
    };
    const Case cases[] = {
        {PointerFilter::Ignore, 1, 0},  // transparent label: the button beneath gets it
        {PointerFilter::Stop, 0, 0},    // a stopping label swallows it
        {PointerFilter::Pass, 0, 1},    // a passing label hands it up to its parent, not to the button
    };
    for (const Case& c : cases) {
        Counted b(add<Button>({100, 100, 120, 40}, "Vào"));
        Label* l = add<Label>({100, 100, 120, 40}, "nhãn");  // later sibling: in front
        l->set_pointer_filter(c.label_filter);
        world->presses = 0;
        click({150, 120});
        EXPECT_EQ(b.presses, c.button_presses) << int(c.label_filter);
        EXPECT_EQ(world->presses, c.world_presses) << int(c.label_filter);
        b.button->queue_free();
        l->queue_free();
        frame();
    }
}

TEST_F(UiInput, PanelFilterDecidesWhetherThePressReachesTheWorld) {
    const std::pair<PointerFilter, int> cases[] = {
        {PointerFilter::Stop, 0}, {PointerFilter::Pass, 1}, {PointerFilter::Ignore, 1}};
    for (auto [filter, expected] : cases) {
        Panel* p = add<Panel>({0, 0, 400, 300});
        p->set_pointer_filter(filter);
        world->presses = 0;
        world->touches = 0;
        click({200, 150});
        tap({200, 150});
        EXPECT_EQ(world->presses, expected * 2) << int(filter);  // the click and the emulated tap
        EXPECT_EQ(world->touches, expected) << int(filter);
        click({450, 150});  // off the panel: always the world's
        EXPECT_EQ(world->presses, expected * 2 + 1) << int(filter);
        p->queue_free();
        frame();
    }
}

TEST_F(UiInput, TouchTapAndItsEmulatedPointerPressTheButtonOnce) {
    Counted b(add<Button>({10, 10, 100, 50}, "Gửi"));
    tap({50, 30});
    EXPECT_EQ(b.presses, 1);
    EXPECT_EQ(world->touches, 0) << "a touch on a button never reaches the world view";
    EXPECT_EQ(world->presses, 0);
    // A second finger on the button neither presses it nor reaches the world.
    tree.input().route(synthetic_touch(1, true, {50, 30}));
    tree.input().route(synthetic_touch(1, false, {50, 30}));
    EXPECT_EQ(b.presses, 1);
    EXPECT_EQ(world->touches, 0);
}

TEST_F(UiInput, ReleaseOffTheButtonDoesNotFireAndTheReleaseStaysWithIt) {
    Counted b(add<Button>({10, 10, 100, 50}, "Hủy"));
    tree.input().route(synthetic_mouse_button(MouseButton::Left, true, {50, 30}));
    EXPECT_TRUE(b.button->is_held());
    tree.input().route(synthetic_mouse_motion({300, 300}, {250, 270}, 1));
    EXPECT_EQ(b.button->draw_state(), ButtonState::Hover) << "held but the pointer is off it";
    tree.input().route(synthetic_mouse_button(MouseButton::Left, false, {300, 300}));
    EXPECT_EQ(b.presses, 0);
    EXPECT_FALSE(b.button->is_held());
    click({50, 30});
    EXPECT_EQ(b.presses, 1);
}

TEST_F(UiInput, PressingAButtonKeepsTheFieldFocusedAndPressingTheWorldClearsIt) {
    LineEdit* field = add<LineEdit>({10, 10, 300, 40});
    Counted send(add<Button>({320, 10, 80, 40}, "Gửi"));
    int exits = 0;
    Connection c = field->focus_exited.connect([&] { ++exits; });
    click({50, 30});
    ASSERT_TRUE(field->has_focus());
    click({350, 30});
    EXPECT_EQ(send.presses, 1);
    EXPECT_TRUE(field->has_focus()) << "buttons take no focus and leave the field's";
    tap({350, 30});
    EXPECT_TRUE(field->has_focus());
    EXPECT_EQ(exits, 0);
    click({600, 500});  // nothing of the interface there
    EXPECT_FALSE(field->has_focus());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(gui.focus_owner(), nullptr);
}

TEST_F(UiInput, AButtonThatFreesItselfInItsHandlerIsGoneSafely) {
    Button* b = add<Button>({10, 10, 100, 50}, "Đóng");
    Handle<Control> h = b->control_handle();
    int presses = 0;
    b->pressed.connect_forever([&, b] {
        ++presses;
        b->queue_free();
    });
    click({50, 30});
    EXPECT_TRUE(h) << "alive until the frame ends";
    click({50, 30});  // the same frame: queued buttons take no more input
    frame();
    EXPECT_FALSE(h) << "freed at the end of the frame";
    click({50, 30});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(world->presses, 2);
}

TEST_F(UiInput, FrontLayerWinsWhateverTheTreeOrderAndHiddenOnesAreSkipped) {
    auto* keys = tree.root().make_child<OverlayLayer>(Layer::Keyboard, "keys");
    tree.root().move_child(keys, 0);  // first in the tree, but the front layer
    Counted back(add<Button>({0, 0, 200, 100}, "sau"));
    Counted front(keys->make_child<Button>("trước"));
    front.button->set_rect({0, 0, 200, 100});
    click({50, 50});
    EXPECT_EQ(front.presses, 1);
    EXPECT_EQ(back.presses, 0);
    keys->hide();
    click({50, 50});
    EXPECT_EQ(front.presses, 1);
    EXPECT_EQ(back.presses, 1);
}

TEST_F(UiInput, HitTestsFollowTheControlScale) {
    Panel* frame_panel = add<Panel>({100, 100, 800, 600});
    frame_panel->set_scale({0.5f, 0.5f});  // drawn 400 x 300 at (100, 100)
    Counted b(frame_panel->make_child<Button>("x"));
    b.button->set_rect({600, 400, 200, 200});  // on screen: (400, 300) .. (500, 400)
    click({450, 350});
    EXPECT_EQ(b.presses, 1);
    click({650, 550});  // where the unscaled button would be
    EXPECT_EQ(b.presses, 1);
    EXPECT_EQ(world->presses, 1);
    EXPECT_EQ(b.button->global_rect(), Rect2(400, 300, 100, 100));
}

TEST_F(UiInput, ClippingHidesChildrenOutsideTheirParentFromThePointer) {
    Panel* box = add<Panel>({0, 0, 100, 100});
    box->set_pointer_filter(PointerFilter::Ignore);
    Counted b(box->make_child<Button>("ngoài"));
    b.button->set_rect({80, 0, 100, 40});  // sticks out to x = 180
    click({150, 20});
    EXPECT_EQ(b.presses, 1);
    box->set_clip_contents(Clip::On);
    click({150, 20});
    EXPECT_EQ(b.presses, 1);
    click({90, 20});
    EXPECT_EQ(b.presses, 2);
}

TEST_F(UiInput, KeysGoToTheFocusedFieldElseToTheWorld) {
    LineEdit* field = add<LineEdit>({10, 10, 300, 40});
    key(Key::W);
    EXPECT_EQ(world->keys, 2);
    field->grab_focus();
    key(Key::W);
    type("w");
    EXPECT_EQ(world->keys, 2) << "typing into the field never moves the player";
    EXPECT_EQ(field->text(), "w");
    key(Key::F1);  // not a character: the game's
    EXPECT_EQ(world->keys, 4);
    field->hide();
    EXPECT_FALSE(field->has_focus());
}

TEST_F(UiInput, HoverFollowsThePointerAndAFreedControlIsForgotten) {
    Button* b = add<Button>({0, 0, 100, 40}, "a");
    int entered = 0, exited = 0;
    Connection c1 = b->mouse_entered.connect([&] { ++entered; });
    Connection c2 = b->mouse_exited.connect([&] { ++exited; });
    tree.input().route(synthetic_mouse_motion({10, 10}, {}));
    EXPECT_EQ(gui.hovered(), b);
    EXPECT_EQ(b->draw_state(), ButtonState::Hover);
    tree.input().route(synthetic_mouse_motion({200, 10}, {}));
    EXPECT_EQ(gui.hovered(), nullptr);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    tree.input().route(synthetic_mouse_motion({10, 10}, {}));
    b->queue_free();
    frame();
    EXPECT_EQ(gui.hovered(), nullptr);
}

TEST_F(UiInput, DisabledButtonsSwallowPressesWithoutFiring) {
    Counted b(add<Button>({0, 0, 100, 40}, "Khóa"));
    b.button->set_disabled(true);
    click({10, 10});
    EXPECT_EQ(b.presses, 0);
    EXPECT_EQ(world->presses, 0);
    EXPECT_EQ(b.button->draw_state(), ButtonState::Disabled);
}

TEST_F(UiInput, ToggleButtonsFlipAndSilentSetsSayNothing) {
    Button* b = add<Button>({0, 0, 100, 40}, "Bật");
    b->set_toggle_mode(true);
    std::vector<bool> seen;
    Connection c = b->toggled.connect([&](bool on) { seen.push_back(on); });
    click({10, 10});
    click({10, 10});
    b->set_pressed_silently(true);
    EXPECT_TRUE(b->is_pressed());
    b->set_pressed(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(b->draw_state(), ButtonState::Normal);
}

}  // namespace

namespace {

TEST_F(UiInput, SliderFollowsTheDragAndCheckBoxToggles) {
    auto* s = add<Slider>({100, 100, 218, 24});  // 200 px of travel past the 18 px grabber
    s->set_bounds(0, 10, 1);
    std::vector<double> seen;
    Connection c = s->value_changed.connect([&](double v) { seen.push_back(v); });
    tree.input().route(synthetic_mouse_button(MouseButton::Left, true, {109, 110}));  // grabber at 0
    tree.input().route(synthetic_mouse_motion({209, 110}, {100, 0}, 1));
    tree.input().route(synthetic_mouse_motion({900, 110}, {691, 0}, 1));  // past the end: clamped
    tree.input().route(synthetic_mouse_button(MouseButton::Left, false, {900, 110}));
    EXPECT_EQ(seen, (std::vector<double>{5, 10}));
    s->set_value(3.4);
    EXPECT_EQ(s->value(), 3) << "snapped to the step";

    auto* box = add<CheckBox>({100, 200, 200, 30}, "Nhớ mật khẩu");
    click({110, 215});
    EXPECT_TRUE(box->is_pressed());
    tap({110, 215});
    EXPECT_FALSE(box->is_pressed());
    EXPECT_EQ(world->presses, 0);
}

TEST_F(UiInput, AMotionWithNoButtonHeldEndsACaptureWhoseReleaseWasTaken) {
    Counted b(add<Button>({0, 0, 100, 40}, "hàng"));
    tree.input().route(synthetic_mouse_button(MouseButton::Left, true, {10, 10}));
    b.button->cancel_press();  // a list above took the drag and will take the release
    InputEvent idle = synthetic_mouse_motion({400, 400}, {}, 0);
    tree.input().route(idle);  // injected: the capture holds (scripts may leave the buttons out)
    EXPECT_EQ(world->presses, 0);
    idle.source = EventSource::Device;
    tree.input().route(idle);
    EXPECT_EQ(b.presses, 0);
    click({400, 400});
    EXPECT_EQ(world->presses, 1) << "the world gets presses again";
}

TEST(UiTooltip, ShowsAfterTheMouseRestsAndNeverForFingers) {
    Clock clock(ClockMode::Manual);
    SceneTree tree;
    tree.use_clock(clock);
    FontLibrary fonts;
    Gui gui(tree, fonts);
    auto* layer = tree.root().make_child<OverlayLayer>(Layer::Interface);
    auto* b = layer->make_child<Button>("☰");
    b->set_rect({1200, 680, 60, 30});
    b->set_tooltip("Mở menu");
    auto* tip = tree.root().make_child<OverlayLayer>(Layer::Keyboard)->make_child<TooltipView>();
    tree.input().push(synthetic_mouse_motion({1230, 700}, {}));
    tree.step(0.016);
    EXPECT_FALSE(tip->visible());
    clock.advance_ms(700);
    tree.step(0.016);
    ASSERT_TRUE(tip->visible());
    EXPECT_EQ(tip->shown_text(), "Mở menu");
    EXPECT_LE(tip->rect().x + tip->size().x, 1280.0f) << "kept on screen";
    EXPECT_LE(tip->rect().y + tip->size().y, 720.0f);
    tree.input().push(synthetic_mouse_motion({10, 10}, {}));
    tree.step(0.016);
    EXPECT_FALSE(tip->visible());
    // A finger resting on the button brings no tooltip.
    tree.input().push(synthetic_touch(0, true, {1230, 700}));
    tree.input().push(synthetic_drag(0, {1231, 700}, {1, 0}));
    tree.step(0.016);
    clock.advance_ms(700);
    tree.step(0.016);
    EXPECT_FALSE(tip->visible());
}

}  // namespace

namespace {

TEST_F(UiInput, ALayerInsideAControlIsPickedByItsOwnOrder) {
    Panel* screen = add<Panel>({0, 0, 400, 400});
    auto* popup_layer = screen->make_child<OverlayLayer>(Layer::Keyboard);
    Counted in_popup(popup_layer->make_child<Button>("trên"));
    in_popup.button->set_rect({0, 0, 100, 100});
    Counted over(add<Button>({0, 0, 100, 100}, "giữa"));  // later in the tree, lower layer
    click({50, 50});
    EXPECT_EQ(in_popup.presses, 1);
    EXPECT_EQ(over.presses, 0);
}

TEST(UiGui, AToolkitMadeAfterTheScreenStillFindsItsControls) {
    SceneTree tree;
    auto* layer = tree.root().make_child<OverlayLayer>(Layer::Interface);
    auto* b = layer->make_child<Button>("muộn");
    b->set_rect({0, 0, 100, 40});
    FontLibrary fonts;
    Gui gui(tree, fonts);
    EXPECT_EQ(gui.control_at({10, 10}), b);
    EXPECT_EQ(gui.control_at({10, 50}), nullptr);
}

}  // namespace

namespace {

TEST_F(UiInput, TabMovesTheFocusAmongKeyFocusableControlsInTreeOrder) {
    LineEdit* user = add<LineEdit>({10, 10, 300, 40});
    add<Button>({10, 60, 100, 40}, "bỏ qua");  // takes no focus
    LineEdit* pass = add<LineEdit>({10, 110, 300, 40});
    LineEdit* hidden = add<LineEdit>({10, 160, 300, 40});
    hidden->hide();
    LineEdit* pointer_only = add<LineEdit>({10, 210, 300, 40});
    pointer_only->set_focus_mode(FocusMode::Pointer);
    user->grab_focus();
    key(Key::Tab);
    EXPECT_TRUE(pass->has_focus());
    key(Key::Tab);
    EXPECT_TRUE(user->has_focus()) << "wraps around, past the hidden and pointer-only fields";
    key(Key::Tab, MOD_SHIFT);
    EXPECT_TRUE(pass->has_focus());
    EXPECT_EQ(world->keys, 0);
}

}  // namespace

namespace {

TEST_F(UiInput, PlainControlsReportTheirEventsAndMayAcceptThem) {
    // A pass-through strip that reacts to presses without swallowing them, over a backdrop that
    // takes every press of any button.
    auto* backdrop = add<ColorRect>({0, 0, 800, 600}, Color{0, 0, 0, 0.66f});
    auto* strip = add<ColorRect>({0, 0, 800, 40}, Color{1, 1, 1, 0.1f});
    strip->set_pointer_filter(PointerFilter::Pass);
    int closes = 0, strip_taps = 0;
    Connection a = backdrop->gui_event.connect([&](const GuiEvent& e) {
        if (auto* b = e.event.as<MouseButtonEvent>(); b && b->pressed) {
            ++closes;
            backdrop->accept_event();
        }
    });
    Connection b = strip->gui_event.connect([&](const GuiEvent& e) {
        if (auto* m = e.event.as<MouseButtonEvent>(); m && m->pressed) {
            ++strip_taps;
            EXPECT_EQ(e.local, Vec2(30, 20));
        }
    });
    click({30, 20}, MouseButton::Right);
    EXPECT_EQ(strip_taps, 1);
    EXPECT_EQ(closes, 0) << "the strip's parent is the layer, not the backdrop";
    EXPECT_EQ(world->presses, 1) << "passed on and not accepted: the world's";
    click({300, 300}, MouseButton::Middle);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(world->presses, 1);
}

}  // namespace
