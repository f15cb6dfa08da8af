#pragma once
// The desktop layout's hotbar: seven skill keys (1 to 7), each with its icon, a key-and-name
// label, a square cooldown veil and a seconds label, then the attack key "J" and the potion key
// "Q". Ordinary buttons: clicks act, and a disabled key ignores them.
#include <array>
#include <functional>

#include "engine/ui/panel.h"

namespace eng {
class Button;
class Label;
class TextureRect;
}  // namespace eng
class QuilCooldownVeil;

class QuilHotbar : public eng::Panel {
public:
    static constexpr int KEYS = 7;
    static constexpr eng::Vec2 KEY_SIZE{64.0f, 40.0f};
    static constexpr float GAP = 4.0f;
    static constexpr float PAD = 2.0f;
    static constexpr eng::Vec2 SIZE{PAD * 2 + (KEYS + 2) * KEY_SIZE.x + (KEYS + 1) * GAP, PAD * 2 + KEY_SIZE.y};

    struct Actions {
        std::function<void(int)> skill;  /**< key index 0..6 */
        std::function<void()> attack;
        std::function<void()> potion;
    };

    QuilHotbar();
    /** Makes the keys; call once the hotbar is in the tree. */
    void build(Actions actions);

    /** The skill on each key; keys from _hot_count on are hidden. */
    std::array<int, KEYS> _hot_order{1, 2, 3, 4, 5, 6, 7};
    int _hot_count = KEYS;
    std::array<eng::Button*, KEYS> _hot_btns{};
    std::array<eng::TextureRect*, KEYS> _hot_icons{};
    std::array<eng::Label*, KEYS> _hot_labels{};
    std::array<QuilCooldownVeil*, KEYS> _hot_veils{};
    std::array<eng::Label*, KEYS> _hot_cd_l{};
    eng::Button* _atk_btn = nullptr;
    eng::Button* _potion_btn = nullptr;

private:
    eng::Rect2 key_rect(int i) const;
    void build_key(int i, std::function<void(int)> on_skill);
    eng::Button* build_letter_key(int i, const char* name, const char* letter, const char* word,
                                  std::function<void()> action);
};
