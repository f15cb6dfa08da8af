/*
 * Creates the touch buttons with their pictures, labels and veils, then moves, scales and shows
 * them as a group. build must run first, since the other methods dereference the buttons it
 * stores. Diameters are fixed at build from QuilHudLayout, and place takes only positions from the
 * placement. The button pointers are public: the tap code reads their visibility and sets their
 * tint.
 */
#include "game/hud/quil_combat_cluster.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/hud/quil_cooldown_veil.h"
#include "game/hud/quil_hud_kit.h"
#include "game/hud/quil_hud_layout.h"
#include "game/ui/quil_style.h"

namespace {

constexpr std::string_view SKILL_FACE = "assets/ui/hud_skill_button.png";
constexpr eng::Color ACCENT_INK{0.16f, 0.08f, 0.02f};

/** A button the HUD's routing serves: the pointer goes through it to the routing. */
eng::Button* routed_round(eng::Node& parent, float d, const char* name,
                          QuilStyle::Accent accent = QuilStyle::Accent::No) {
    // The callback is empty because a button that ignores the pointer would not get to run one.
    eng::Button* b = QuilHudKit::_round_btn(parent, {}, d, {}, accent);
    b->set_name(name);
    b->set_pointer_filter(eng::PointerFilter::Ignore);
    return b;
}

/** The packaged round face under a picture, then the picture, then its word at the bottom. */
eng::Label* face_icon_word(eng::Button& b, float d, std::string_view icon, std::string word) {
    // For d = 100 the picture is centred at x 22 to 78 and spans y 10 to 66, while the word's band
    // runs from y 64 to 88. Everything scales with d.
    QuilHudKit::_icon_in(b, SKILL_FACE, {0, 0, d, d});
    QuilHudKit::_icon_in(b, icon, {d * 0.22f, d * 0.1f, d * 0.56f, d * 0.56f});
    return QuilHudKit::_small_label(b, std::move(word), {0, d * 0.64f, d, d * 0.24f}, 12.0f);
}

}  // namespace

void QuilCombatCluster::build(eng::Node& parent, std::function<void()> on_mount) {
    for (size_t i = 0; i < 4; ++i) build_slot(parent, i);
    build_potions(parent);
    build_actions(parent, std::move(on_mount));
}

// Builds one slot; slot 0 is the main button and differs in name, in the size of its countdown
// digits and, through the layout, in diameter. The labels and the icon start empty.
void QuilCombatCluster::build_slot(eng::Node& parent, size_t i) {
    const float d = QuilHudLayout::SLOTS[i].diameter;
    const std::string name = i == 0 ? "main_btn" : "skill_slot_" + std::to_string(i);
    eng::Button* b = routed_round(parent, d, name.c_str());
    const float inset = d * 0.14f;
    _slot_btns[i] = b;
    // An inset of 14 % on each side leaves the icon 72 % of the diameter.
    _slot_icons[i] = QuilHudKit::_icon_in(*b, {}, {inset, inset, d - 2 * inset, d - 2 * inset});
    _slot_labels[i] = QuilHudKit::_small_label(*b, {}, {0, d * 0.6f, d, d * 0.3f}, 14.0f);
    // Added after the icon and the lock label so that it darkens both, and before the countdown
    // label so that the digits stay on top of the shade.
    _slot_veils[i] = b->make_child<QuilCooldownVeil>(QuilCooldownVeil::Shape::Round);
    _slot_veils[i]->set_rect({0, 0, d, d});
    _slot_cd_l[i] = QuilHudKit::_small_label(*b, {}, {0, 0, d, d}, i == 0 ? 24.0f : 18.0f);
}

void QuilCombatCluster::build_potions(eng::Node& parent) {
    // Both potion buttons take their size from the HP entry.
    const float d = QuilHudLayout::HP.diameter;
    _hp_btn = routed_round(parent, d, "potion_hp");
    // The picture is centred across but only 5 px from the top, which leaves the lower edge to the
    // count.
    QuilHudKit::_icon_in(*_hp_btn, "assets/items/potion_hp.png", {10, 5, d - 20, d - 20});
    _hp_count_l = QuilHudKit::_small_label(*_hp_btn, "x0", {0, d - 19, d, 16});
    _mp_btn = routed_round(parent, d, "potion_mp");
    QuilHudKit::_icon_in(*_mp_btn, "assets/items/potion_mp.png", {10, 5, d - 20, d - 20});
    _mp_count_l = QuilHudKit::_small_label(*_mp_btn, "x0", {0, d - 19, d, 16});
}

void QuilCombatCluster::build_actions(eng::Node& parent, std::function<void()> on_mount) {
    _dodge_btn = routed_round(parent, QuilHudLayout::DODGE.diameter, "dodge_btn");
    // The returned label is dropped here and for AUTO, as these words are not changed later; the
    // mount and page labels are kept in members.
    face_icon_word(*_dodge_btn, QuilHudLayout::DODGE.diameter, "assets/icons/skill_generic_dash.png", "Né");
    _auto_btn = routed_round(parent, QuilHudLayout::AUTO.diameter, "auto_btn");
    face_icon_word(*_auto_btn, QuilHudLayout::AUTO.diameter, "assets/ui/menu_auto.png", "AUTO");

    const float md = QuilHudLayout::MOUNT.diameter;
    // Built without routed_round, since this button must receive the pointer itself to run
    // on_mount.
    _mount_btn = QuilHudKit::_round_btn(parent, {}, md, std::move(on_mount));
    _mount_btn->set_name("mount_btn");
    _mount_btn->set_tooltip("Phi kiếm: bấm để ngự kiếm / xuống (F)");
    QuilHudKit::_icon_in(*_mount_btn, "assets/ui/menu_fly.png", {md * 0.22f, md * 0.08f, md * 0.56f, md * 0.56f});
    _mount_l = QuilHudKit::_small_label(*_mount_btn, "Tọa kỵ", {0, md * 0.64f, md, md * 0.24f}, 12.0f);

    const float pd = QuilHudLayout::PAGE.diameter;
    _page_btn = routed_round(parent, pd, "skill_page_btn", QuilStyle::Accent::Yes);
    _page_btn->set_tooltip("Chuyển bảng kỹ năng 1 / 2");
    QuilHudKit::_small_label(*_page_btn, "⇄", {0, 5, pd, 24}, 20.0f, ACCENT_INK);
    _page_label = QuilHudKit::_small_label(*_page_btn, "1/2", {0, 29, pd, 18}, 13.0f, ACCENT_INK);
}

void QuilCombatCluster::place(const QuilClusterPlacement& p) {
    for (size_t i = 0; i < 4; ++i) _slot_btns[i]->set_position(p.slots[i].position());
    // The rest position is recorded along with the reset scale, so a layout change in the middle
    // of a pulse leaves the main button at its full size and later pulses start from the new
    // place.
    _main_pos = p.slots[0].position();
    _slot_btns[0]->set_scale({1, 1});
    _page_btn->set_position(p.page.position());
    _auto_btn->set_position(p.auto_btn.position());
    _hp_btn->set_position(p.hp.position());
    _mp_btn->set_position(p.mp.position());
    _mount_btn->set_position(p.mount.position());
    _dodge_btn->set_position(p.dodge.position());
}

void QuilCombatCluster::pulse_main(float s) {
    eng::Button& b = *_slot_btns[0];
    b.set_scale({s, s});
    // Scaling keeps the top-left corner, so the button is shifted by half of the size change. At
    // 100 px and s = 1.1 it moves by -5 and covers -5 to 105, still centred on 50. Starting from
    // _main_pos, not from the current position, keeps repeated calls from drifting.
    b.set_position(_main_pos + b.size() * ((1.0f - s) * 0.5f));
}

// Hiding also turns off the taps, because QuilCombatTaps tests each button's visibility before its
// square.
void QuilCombatCluster::set_shown(bool shown) {
    for (eng::Button* b : _slot_btns) b->set_visible(shown);
    for (eng::Button* b : {_hp_btn, _mp_btn, _dodge_btn, _auto_btn, _mount_btn, _page_btn}) b->set_visible(shown);
}
