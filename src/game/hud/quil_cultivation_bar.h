#pragma once
// The cultivation bar centred on the bottom edge (a framed sky-blue bar with its text over it)
// and the breakthrough button above it, hidden until the player may break through.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/io/json.h"

namespace eng {
class Button;
class Label;
class Node;
class ProgressBar;
}  // namespace eng

class QuilCultivationBar {
public:
    static constexpr eng::Vec2 BAR_SIZE{520.0f, 28.0f};
    static constexpr eng::Vec2 BUTTON_SIZE{168.0f, 38.0f};
    static constexpr float BUTTON_FROM_BOTTOM = 98.0f;
    static constexpr eng::Color FILL{0.45f, 0.78f, 1.0f};
    static constexpr std::string_view MORTAL_TEXT = "Phàm Nhân — chưa bước chân vào con đường tu luyện";
    static constexpr std::string_view FULL_TEXT = "Tu vi viên mãn — chờ đột phá";

    /** Builds the bar, its text, then the button (hidden), as the last children of parent. */
    void build(eng::Node& parent, std::function<void()> on_breakthrough);
    void place(eng::Vec2 size);
    /** The bar and its text from the state's level, tuvi and tuviNeed, and the button: shown
     *  exactly at the last layer of a realm with the cultivation it needs. */
    void show(const eng::Json& state);
    /** "Tu vi 12.6K / 40.0K · 31.5%": short numbers, the share with one decimal. */
    static std::string progress_text(double tuvi, double need);

    eng::ProgressBar* _bar = nullptr;
    eng::Label* _text_l = nullptr;
    eng::Button* _break_btn = nullptr;
};
