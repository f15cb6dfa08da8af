// The whole client drawn by the GL renderer at 1280x720 in the village: the interact button the
// prompt puts up beside the chief, then a conversation in the dialogue box (the speaker, a
// Vietnamese line typed out whole) in its place.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/hud/quil_dialogue_box.h"
#include "game/hud/quil_hud.h"
#include "game/selftest/quil_selftest_fixtures.h"
#include "game/selftest/quil_selftest_rig.h"
#include "game/selftest_rig.h"
#include "game/world/quil_world.h"

TEST(DialogueCapture, TheBoxAndTheInteractButtonInTheVillage) {
    SelftestGlRig gl;
    ASSERT_TRUE(gl.open("dialogue capture"));
    SelftestRig& rig = *gl.rig;
    QuilMain& main = rig.boot();
    QuilSelftestRig parts = QuilSelftestRig::gather(main);
    const eng::Vec2 chief = main.world_view->npc_pos("hua_lao");  // not yet on a map
    QuilSelftestFixtures(parts)._mock_enter(5, 0, "village", {900, 1300});
    ASSERT_NE(main.world_view->npc_pos("hua_lao"), chief);
    main.self_pos = main.world_view->npc_pos("hua_lao") + eng::Vec2{90.0f, 60.0f};
    rig.loop.frames(2);
    QuilHud& hud = *main.hud_view;
    ASSERT_TRUE(hud._interact_btn->visible());
    EXPECT_EQ(hud._interact_btn->text(), "Nói chuyện: Hứa Thủ Nguyên");

    const eng::Rect2 button = hud._interact_btn->global_rect();
    const eng::Rect2 box = hud._dialogue->global_rect();
    const auto at = [&](eng::Vec2 p) { return SelftestGlRig::rgb(gl.gl.image, int(p.x), int(p.y)); };
    ASSERT_TRUE(gl.gl.render(rig.loop.tree));
    ASSERT_TRUE(gl.gl.save("interact_village.png", "dialogue capture"));
    const auto with_button = at(button.center() + eng::Vec2{0, 6});

    main.dialogue._show_dialogue({{"Hứa Thủ Nguyên", "Ngươi tỉnh rồi à? Đây là Hứa Gia Thôn, dưới chân núi của "
                                                     "Lạc Nguyên Giới. Đêm qua trời đổ mưa lớn lắm."}});
    hud.dialogue_finish_typing();
    rig.loop.frames(1);
    EXPECT_FALSE(hud._interact_btn->visible()) << "no prompt while a conversation is open";
    ASSERT_TRUE(hud.dialogue_open());
    EXPECT_EQ(hud._dialogue->_title_l->text(), "Hứa Thủ Nguyên · Trúc Cơ viên mãn") << "the speaker's title";
    ASSERT_TRUE(gl.gl.render(rig.loop.tree));
    ASSERT_TRUE(gl.gl.save("dialogue_village.png", "dialogue capture"));
    EXPECT_GT(box.w, 700.0f);
    EXPECT_NE(at(button.center() + eng::Vec2{0, 6}), with_button) << "the button gave way to the box";
    const auto gold = at({box.x + box.w - 60.0f, box.y + box.h - 28.0f});  // inside "Tiếp ▸"
    EXPECT_GT(gold[0], 200);
    EXPECT_GT(gold[1], 150);
    EXPECT_LT(gold[2], 140);
}
