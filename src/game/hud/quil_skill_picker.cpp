/*
 * Lists skills as a column of buttons and reports the chosen one by its index in the list, not by
 * its "id". build sizes the panel from the number of skills, then makes the title, the close
 * button and the rows in list order. The picker itself neither assigns the skill nor closes: both
 * are left to the callbacks.
 */
#include "game/hud/quil_skill_picker.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/hud/quil_skill_book.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float PAD = 14.0f;
constexpr float HEAD_H = 44.0f;
constexpr float GAP = 4.0f;

}  // namespace

QuilSkillPicker::QuilSkillPicker() : eng::Panel(QuilStyle::panel_style({0.06f, 0.07f, 0.06f, 0.94f}), "skill_picker") {}

std::string QuilSkillPicker::title_for(int slot, int page) {
    const std::string where = slot == 0 ? "nút chính" : "ô " + std::to_string(slot);
    return "Gán chiêu vào " + where + " · bảng " + std::to_string(page);
}

std::string QuilSkillPicker::label_for(const eng::Json& skill, int idx, int level) {
    std::string name = eng::read_str(skill, "name");
    if (name.empty()) name = "Chiêu " + std::to_string(idx);
    const int unlock = QuilSkillBook::unlock_of(skill);
    // Uses the same comparison as the disabling in build, so the suffix and the disabled state
    // agree: level 4 against unlock 5 adds "  (Lv5)", level 5 adds nothing.
    if (level < unlock) name += "  (Lv" + std::to_string(unlock) + ")";
    return name;
}

void QuilSkillPicker::build(int slot, int page, const eng::Json& skills, int level, int current,
                            std::function<void(int)> choose, std::function<void()> close) {
    _slot = slot;
    const size_t n = skills.is_array() ? skills.size() : 0;
    // Three skills give 44 + 3 * 40 + 14 = 178 px; a list that is not an array leaves the heading
    // and padding.
    set_size({WIDTH, HEAD_H + float(n) * (ROW_H + GAP) + PAD});
    _title = QuilStyle::label(*this, title_for(slot, page), 16.0f, QuilStyle::GOLD, {PAD, 12}, QuilStyle::Bold::Yes);
    _close = QuilStyle::button(*this, "✕", {WIDTH - PAD - 34, 8, 34, 30}, std::move(close), 16.0f);
    _close->set_name("picker_close");
    for (size_t i = 0; i < n; ++i) {
        const int idx = int(i);
        const eng::Json& skill = skills[i];
        // A current that matches no index, such as -1, leaves the list without an accent.
        const auto accent = idx == current ? QuilStyle::Accent::Yes : QuilStyle::Accent::No;
        eng::Button* b = QuilStyle::button(*this, label_for(skill, idx, level),
                                           {PAD, HEAD_H + float(i) * (ROW_H + GAP), WIDTH - 2 * PAD, ROW_H},
                                           [choose, idx] { choose(idx); }, 15.0f, accent);
        b->set_disabled(level < QuilSkillBook::unlock_of(skill));
        _buttons.push_back(b);
    }
}
