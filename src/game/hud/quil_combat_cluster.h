#pragma once
// The combat cluster of the touch layout: the main button and three skill slots, the two potion
// buttons, the dodge, AUTO, mount and page buttons. Only the mount button takes the pointer; the
// HUD's own input routing serves the others. Hidden in the desktop layout.
#include <array>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace eng {
class Button;
class Label;
class Node;
class TextureRect;
}  // namespace eng
class QuilCooldownVeil;
struct QuilClusterPlacement;

class QuilCombatCluster {
public:
    void build(eng::Node& parent, std::function<void()> on_mount);
    void place(const QuilClusterPlacement& p);
    void set_shown(bool shown);
    /** The main button scaled by s about its centre (1: its place from the layout). */
    void pulse_main(float s);

    std::array<eng::Button*, 4> _slot_btns{};
    std::array<eng::TextureRect*, 4> _slot_icons{};
    std::array<eng::Label*, 4> _slot_labels{};   /**< lock labels */
    std::array<QuilCooldownVeil*, 4> _slot_veils{};
    std::array<eng::Label*, 4> _slot_cd_l{};     /**< seconds left */
    /** The packaged picture each slot's icon shows: the path the icon was looked up by. */
    std::array<std::string, 4> _slot_icon_paths;
    std::array<eng::Color, 4> _slot_tint{};      /**< grey while locked, else white */
    eng::Button* _hp_btn = nullptr;
    eng::Label* _hp_count_l = nullptr;
    eng::Button* _mp_btn = nullptr;
    eng::Label* _mp_count_l = nullptr;
    eng::Button* _dodge_btn = nullptr;
    eng::Button* _auto_btn = nullptr;
    eng::Button* _mount_btn = nullptr;
    eng::Label* _mount_l = nullptr;
    eng::Button* _page_btn = nullptr;
    eng::Label* _page_label = nullptr;

private:
    eng::Vec2 _main_pos;  /**< the main button's top-left from the layout */

    void build_slot(eng::Node& parent, size_t i);
    void build_potions(eng::Node& parent);
    void build_actions(eng::Node& parent, std::function<void()> on_mount);
};
