/*
 * Turns skill records into hotbar ids, second-page ids, icon paths and tooltip texts, keeping no
 * state. Both orderings rest on by_unlock, which sorts list positions instead of the records. The
 * overloads taking a sect and branch fetch the list from QuilDefs and pass it on.
 */
#include "game/hud/quil_skill_book.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/defs/quil_defs.h"

namespace {

/** The skills' positions, lowest unlock level first, equal levels in list order. */
std::vector<size_t> by_unlock(const eng::Json& skills) {
    // Holds indexes into skills: unlock levels 10, 1, 5 give 1, 2, 0. Anything but an array gives
    // an empty order.
    std::vector<size_t> order;
    if (!skills.is_array()) return order;
    for (size_t i = 0; i < skills.size(); ++i) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return QuilSkillBook::unlock_of(skills[a]) < QuilSkillBook::unlock_of(skills[b]);
    });
    return order;
}

/** Whole seconds of a cooldown, as "%.0f" shows them. */
double cd_of(const eng::Json& skill) { return eng::read_num(skill, "cd", 0.0); }

std::string printed(const char* fmt, auto... args) {
    // The first pass measures, the second writes. The size + 1 lets the terminator land on the
    // string's own, and a failed measurement leaves an empty string.
    const int n = std::snprintf(nullptr, 0, fmt, args...);
    std::string out(size_t(std::max(0, n)), '\0');
    std::snprintf(out.data(), out.size() + 1, fmt, args...);
    return out;
}

}  // namespace

int QuilSkillBook::unlock_of(const eng::Json& skill) { return eng::read_int(skill, "unlock", 1); }

std::vector<int> QuilSkillBook::hotbar_order(const eng::Json& skills) {
    std::vector<int> ids;
    for (size_t i : by_unlock(skills)) {
        const int id = eng::read_int(skills[i], "id", 0);
        // Dropping an entry moves the later skills one key forward, whereas default_page2 keeps
        // such entries in their places.
        if (id > 0) ids.push_back(id);
    }
    return ids;
}

std::vector<int> QuilSkillBook::hotbar_order(int sect, int branch) {
    return hotbar_order(QuilDefs::skills(sect, branch));
}

QuilSkillPage QuilSkillBook::default_page2(const eng::Json& skills) {
    std::vector<int> ids;
    for (size_t i : by_unlock(skills)) ids.push_back(eng::read_int(skills[i], "id", 0));
    // Guarantees that indexes 4 to 7 exist: six skills give the fifth and sixth ids, then 0, 0.
    ids.resize(std::max<size_t>(ids.size(), 8), 0);
    return {ids[4], ids[5], ids[6], ids[7]};
}

QuilSkillPage QuilSkillBook::default_page2(int sect, int branch) {
    return default_page2(QuilDefs::skills(sect, branch));
}

std::string QuilSkillBook::skill_icon_path(int sect, int branch, int skill_id) {
    // Without a sect the branch record is not looked up at all; sect 0 with skill 9 gives
    // "assets/icons/skill_b0_7.png".
    const int weapon = sect < 1 ? 0 : eng::read_int(QuilDefs::branch_def(sect, branch), "weaponType", 5);
    return "assets/icons/skill_b" + std::to_string(weapon) + "_" + std::to_string(std::clamp(skill_id, 0, 7)) + ".png";
}

std::string QuilSkillBook::slot_tooltip(const eng::Json& skill) {
    // An empty cry drops its whole line, leading newline included. The cooldown is rounded, not
    // cut: 7.6 shows as 8.
    const std::string cry = eng::read_str(skill, "hoChieu");
    const std::string cry_line = cry.empty() ? std::string() : "\nHô chiêu: “" + cry + "”";
    return printed("%s (Lv%d) — MP %d, hồi chiêu %.0fs\n%s%s\nGiữ lâu để đổi chiêu", eng::read_str(skill, "name").c_str(),
                   unlock_of(skill), eng::read_int(skill, "mp", 0), cd_of(skill),
                   eng::read_str(skill, "desc").c_str(), cry_line.c_str());
}

std::string QuilSkillBook::hotbar_tooltip(const eng::Json& skill, int key) {
    return printed("%s (phím %d, Lv%d) — MP %d, hồi %.0fs\n%s", eng::read_str(skill, "name").c_str(), key,
                   unlock_of(skill), eng::read_int(skill, "mp", 0), cd_of(skill),
                   eng::read_str(skill, "desc").c_str());
}
