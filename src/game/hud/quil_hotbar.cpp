/*
 * Fills the hotbar panel with nine equal keys in one row. build makes the skill keys first and
 * then the two letter keys, all placed by key_rect, and stores the widgets in public arrays under
 * the same index for other code to update.
 */
#include "game/hud/quil_hotbar.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/hud/quil_cooldown_veil.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

constexpr eng::Color ACCENT_INK{0.16f, 0.08f, 0.02f};

}  // namespace

QuilHotbar::QuilHotbar() : eng::Panel(QuilStyle::panel_style({0.05f, 0.06f, 0.05f, 0.55f}), "pc_hotbar") {
    set_size(SIZE);
}

eng::Rect2 QuilHotbar::key_rect(int i) const {
    // Key 0 starts at x 2 and each next one 68 further on. The potion key, index 8, spans 546 to
    // 610, which leaves the right padding of the 612 wide panel.
    return {PAD + float(i) * (KEY_SIZE.x + GAP), PAD, KEY_SIZE.x, KEY_SIZE.y};
}

void QuilHotbar::build(Actions actions) {
    // The skill callback is copied for each key, as all seven need it; attack and potion each have
    // one user and are moved.
    for (int i = 0; i < KEYS; ++i) build_key(i, actions.skill);
    _atk_btn = build_letter_key(KEYS, "hotbar_atk", "J", "Đánh", std::move(actions.attack));
    _potion_btn = build_letter_key(KEYS + 1, "hotbar_hp", "Q", "HP", std::move(actions.potion));
}

void QuilHotbar::build_key(int i, std::function<void(int)> on_skill) {
    eng::Button* b = QuilStyle::button(*this, {}, key_rect(i), [on_skill, i] { on_skill(i); });
    // Names and labels count from 1, while the callback receives the index from 0: "hotbar_1"
    // reports 0.
    b->set_name("hotbar_" + std::to_string(i + 1));
    const auto k = size_t(i);
    _hot_btns[k] = b;
    _hot_icons[k] = QuilHudKit::_icon_in(*b, {}, {(KEY_SIZE.x - 22) / 2, 2, 22, 22});
    _hot_labels[k] = QuilHudKit::_small_label(*b, std::to_string(i + 1), {2, 24, KEY_SIZE.x - 4, 14}, 9.5f);
    // Made after the icon and label so it darkens them, and before the seconds label so the number
    // stays readable on top.
    _hot_veils[k] = b->make_child<QuilCooldownVeil>(QuilCooldownVeil::Shape::Square);
    _hot_veils[k]->set_rect({{0, 0}, KEY_SIZE});
    _hot_cd_l[k] = QuilHudKit::_small_label(*b, {}, {0, 0, KEY_SIZE.x, 26}, 15.0f);
}

eng::Button* QuilHotbar::build_letter_key(int i, const char* name, const char* letter, const char* word,
                                          std::function<void()> action) {
    eng::Button* b = QuilStyle::button(*this, {}, key_rect(i), std::move(action), 18.0f, QuilStyle::Accent::Yes);
    b->set_name(name);
    QuilHudKit::_small_label(*b, letter, {0, 2, KEY_SIZE.x, 20}, 16.0f, ACCENT_INK);
    QuilHudKit::_small_label(*b, word, {0, 22, KEY_SIZE.x, 15}, 11.0f, ACCENT_INK);
    return b;
}
