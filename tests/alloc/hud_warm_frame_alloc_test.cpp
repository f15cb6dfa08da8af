// A busy HUD allocates nothing once warm: every cooldown counting down on its veil and label, a
// toast fading, the attack pulse, the joystick driven and a slot held, the claim button pulsing,
// the boss bar, the trial line, the interact prompt and a busy map's minimap set every frame as
// the main controller sets them, the map name scrolling and a dialogue line typing, each frame
// stepped, recorded and tessellated.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "engine/render/batch_builder.h"
#include "engine/render/tessellator.h"
#include "engine/scene/viewport.h"
#include "game/hud/quil_hud_layout.h"
#include "game/hud/quil_map_name_marquee.h"
#include "game/hud_rig.h"
#include "hud_minimap_record.h"

namespace {

/** Long enough to type through the 120 measured frames. */
constexpr const char* LONG_LINE =
    "Người không phải đệ tử tông này. Hãy gặp giám sự tông mình để nhận nhiệm vụ ngay, rồi quay lại đây "
    "báo cho ta biết tông môn đã giao cho ngươi việc gì.";

}  // namespace

TEST(HudWarmFrame, CooldownsJoystickAndPulseAllocateNothing) {
    HudRig rig(HudRigOptions().on("Android"));
    QuilHud& hud = *rig.hud;
    hud.set_self(eng::make_json_ref({{"name", "Lâm Phong"}, {"sect", 3}, {"branch", 1}, {"level", 80}, {"hp", 640},
                                     {"hpMax", 1000}, {"mp", 999}, {"tuvi", 126000}, {"tuviNeed", 400000}}));
    hud.set_objective("Đến Rừng Sau Thôn, tiêu diệt mười con Sói Xám đang quấy nhiễu dân làng");
    hud.set_quest({{"title", "Sói Xám quấy làng"}, {"objective", "Tiêu diệt Sói Xám"}, {"target", 10}}, true);
    hud.set_highlight_attack(true);
    hud._set_menu_open(true);
    hud.set_map_name("Cổ Chiến Trường Rỉ Sắt — Vùng Đất Hoang Tàn Phía Bắc");
    const bench::MinimapRecord minimap;
    eng::InputRouter& input = rig.tree.input();
    const eng::Vec2 joy = hud._joy_centre(), slot = QuilHudLayout::cluster({1280, 720}).slots[2].center();
    input.route(eng::synthetic_touch(1, true, joy));
    eng::BatchBuilder batches;
    eng::Tessellator tess(batches, 1, {0.5f, 0.5f}, nullptr);
    const eng::Viewport vp = eng::Viewport::fit({1280, 720});
    long n = 0;
    auto frame = [&] {
        const float dx = float(n % 40) * 3.0f - 60.0f;
        input.route(eng::synthetic_drag(1, joy + eng::Vec2{dx, 25.0f}, {3, 0}));
        if (n % 20 == 0) {
            input.route(eng::synthetic_touch(0, false, slot));
            input.route(eng::synthetic_touch(0, true, slot));
        }
        hud.set_boss("Hắc Lang Vương", 540, 900);
        hud.set_trial("Thí luyện: bảo vệ Thủ Hộ 60 giây", 900, 1500);
        hud.set_interact("Nói chuyện với Hứa Linh Nhi");
        hud.set_minimap(minimap.record());
        rig.step_ms(1000.0 / 60);
        batches.reset();
        for (const eng::DrawItem& item : rig.tree.draw(vp)) tess.add(item);
        rig.tree.notify_frame_drawn();
        ++n;
    };
    auto start_all = [&] {
        for (int i = 0; i < QuilCooldownStore::SKILLS; ++i) hud.start_cooldown(i, 10.6 + i);
        hud.toast("Minimap: BẬT");
        hud.show_dialogue("Yến Tiêu", LONG_LINE);
    };
    // Warm: every digit of every label's size has been laid out once.
    start_all();
    for (int i = 0; i < 60 * 19; ++i) frame();
    start_all();
    const size_t before = bench::allocations();
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(bench::allocations() - before, 0u);
    EXPECT_FALSE(hud.cooldown_ready(3)) << "the cooldowns ran during the measured frames";
    EXPECT_GT(hud.move_vec().length(), 0.3f);
    EXPECT_TRUE(hud.dialogue_typing()) << "the line was still typing";
    EXPECT_TRUE(hud._map_l->is_scrolling());
}
