/*
 * Lists the skills of the player's sect and branch, with buttons to assign the learned ones.
 * `build` reads sect, branch and level from the host's state; without a sect it shows one
 * explanatory row and stops. Otherwise it adds the heading, then a row for each skill from
 * `skill_title` and `skill_body`, followed by the assign buttons when the level is high enough. A
 * press on those emits "assign_skill" and leaves the page as it is.
 */
#include "game/panels/quil_skills_page.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_hud.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

using eng::Json;

namespace {

constexpr float HEADING_SIZE = 30.0f;
constexpr float EMBLEM_H = 84.0f;
// Four of these with three gaps take 4 * 174 + 3 * 12 = 732 across.
constexpr eng::Vec2 ASSIGN_BUTTON{174.0f, 36.0f};
constexpr float ASSIGN_GAP = 12.0f;

constexpr std::string_view MORTAL_BODY =
    "Đạt Luyện Khí tầng 9, dự Đại Hội Chiêu Mộ ở Đăng Tiên Đài và chọn môn phái để học kỹ năng. Sáu chiêu mở dần "
    "Lv10–75; gán tự do vào nút chính + 3 ô chiêu (giữ lâu vào nút để đổi).";

/** Emblems by sect 1..3 and branch 1..2; any other sect has the last sect's pair. */
constexpr std::array<std::array<std::string_view, 2>, 3> EMBLEMS{{
    {"dao", "spear"},
    {"bow", "dagger"},
    {"sword", "fan"},
}};

// A skill without "unlock" counts as open from level 0. The title, the row colour and the assign
// buttons all go by this value.
int unlock_of(const Json& skill) { return eng::read_int(skill, "unlock", 0); }

/** A cooldown in whole seconds, as "%.0f" writes it (room for any finite double). */
std::string whole_seconds(double cd) {
    // The largest finite double has 309 digits before the point; with a sign and the final null
    // that is 311 characters, which fits.
    char buf[320];
    std::snprintf(buf, sizeof buf, "%.0f", cd);
    return buf;
}

}  // namespace

std::string_view QuilSkillsPage::emblem_name(int sect, int branch) {
    // Sect 2 with branch 2 gives "dagger". Sect 0 or 7 falls back to the last pair instead of
    // reading outside the table.
    const auto& pair = sect >= 1 && sect <= int(EMBLEMS.size()) ? EMBLEMS[size_t(sect - 1)] : EMBLEMS.back();
    return pair[branch <= 1 ? 0 : 1];
}

std::string QuilSkillsPage::emblem_path(int sect, int branch) {
    return "assets/icons/skill_branch_" + std::string(emblem_name(sect, branch)) + ".png";
}

std::string QuilSkillsPage::skill_title(const Json& skill, int id, int level) {
    const int unlock = unlock_of(skill);
    // Id 0 is tested first, so the basic attack is never labelled with an unlock level. For
    // another skill with unlock 20, level 12 gives "Mở ở Lv20" and level 20 gives "Đã học".
    const std::string state = id == 0 ? "Đánh thường"
                              : level >= unlock ? "Đã học"
                                                : "Mở ở Lv" + std::to_string(unlock);
    return eng::read_str(skill, "name") + " — " + state;
}

std::string QuilSkillsPage::skill_body(const Json& skill) {
    std::string out = eng::read_str(skill, "desc");
    // The line break goes in only when there is text before it, so a skill without a description
    // does not begin with a blank line.
    auto line = [&out](const std::string& text) { out += (out.empty() ? "" : "\n") + text; };
    if (const std::string cry = eng::read_str(skill, "hoChieu"); !cry.empty()) line("Hô chiêu: “" + cry + "”");
    // A negative cooldown is shown as 0. With 0.0 as the first argument, `std::max` also returns
    // 0.0 for a NaN.
    line("MP " + std::to_string(eng::read_int(skill, "mp", 0)) + " · hồi chiêu " +
         whole_seconds(std::max(0.0, eng::read_num(skill, "cd", 0.0))) + "s · tầm " + std::to_string(eng::read_int(skill, "range", 0)));
    return out;
}

void QuilSkillsPage::build(QuilPanels& host, eng::Control& body) {
    eng::VBoxContainer* list = QuilPanelKit::scroll_vbox(host, body, "skills");
    const Json& s = host.state();
    const int sect = eng::read_int(s, "sect", 0);
    // A state without "sect" reads as 0 and lands here too, so the code below can count on a sect
    // of at least 1.
    if (sect < 1) {
        QuilPanelKit::text_row(*list, "Chưa nhập môn", std::string(MORTAL_BODY), QuilStyle::GOLD, {},
                               QuilPanelKit::RowFit::Grow);
        return;
    }
    const int branch = eng::read_int(s, "branch", 1);
    const int level = eng::read_int(s, "level", 0);
    heading(*list, sect, branch);
    const Json skills = QuilDefs::skills(sect, branch);
    for (size_t i = 0; i < skills.size(); ++i) {
        const Json& skill = skills[i];
        // `i` still advances past a skipped record, so the default ids of the later ones do not
        // shift: the record at index 2 stays skill 2 even if index 1 is malformed.
        if (!skill.is_object()) continue;
        // A skill's id is its place in the list unless the record says otherwise.
        const int id = eng::read_int(skill, "id", int(i));
        const bool reached = level >= unlock_of(skill);
        QuilPanelKit::text_row(*list, skill_title(skill, id, level), skill_body(skill),
                               reached ? QuilStyle::GOLD : QuilStyle::MUTED, QuilHud::skill_icon_path(sect, branch, id),
                               QuilPanelKit::RowFit::Grow);
        // This goes by level alone, so a skill with id 0 also needs its unlock level to get
        // buttons, though its title never mentions one.
        if (reached) assign_buttons(host, *list, id);
    }
}

// The emblem is optional: when its texture does not load, the rows follow straight after the
// title. The title reserves 30 + 16 = 46 in height.
void QuilSkillsPage::heading(eng::Node& list, int sect, int branch) {
    const std::string text = QuilDefs::sect_name(sect) + " · " + eng::read_str(QuilDefs::branch_def(sect, branch), "name");
    eng::Label* head = QuilStyle::title(list, text, HEADING_SIZE, {}, QuilPanelKit::ROW_SIZE.x, QuilStyle::Logo::Yes);
    head->set_custom_minimum_size({QuilPanelKit::ROW_SIZE.x, HEADING_SIZE + 16.0f});
    if (const eng::Texture emblem = QuilStyle::tex(emblem_path(sect, branch)); emblem.valid()) {
        QuilStyle::texture_rect(list, emblem, {})->set_custom_minimum_size({QuilPanelKit::ROW_SIZE.x, EMBLEM_H});
    }
}

void QuilSkillsPage::assign_buttons(QuilPanels& host, eng::Node& list, int skill_id) {
    auto* row = list.make_child<eng::HBoxContainer>(ASSIGN_GAP);
    // Slot 0 is the main button and 1 to 3 are the skill slots; the same number goes into the
    // message.
    for (int slot = 0; slot <= 3; ++slot) {
        const std::string text = slot == 0 ? "Gán nút chính" : "Gán ô " + std::to_string(slot);
        eng::Button* b = QuilStyle::button(*row, text, {{0, 0}, ASSIGN_BUTTON}, [&host, slot, skill_id] {
            host.emit(Json{{"kind", "assign_skill"}, {"slot", slot}, {"skill", skill_id}});
        }, 15, slot == 0 ? QuilStyle::Accent::Yes : QuilStyle::Accent::No);
        b->set_custom_minimum_size(ASSIGN_BUTTON);
    }
}
