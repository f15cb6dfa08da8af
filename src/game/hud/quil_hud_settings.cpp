/*
 * Reads the HUD's saved choices into a QuilHudSaved and writes them back key by key. The
 * constructor settles the file's path once, and an empty path turns load into the defaults and the
 * saves into nothing. Values are checked or clamped on reading, so a damaged entry falls back
 * without spoiling the others.
 */
#include "game/hud/quil_hud_settings.h"

#include <algorithm>
#include <optional>

#include "engine/io/data_folder.h"
#include "engine/io/settings.h"

namespace {

constexpr std::string_view CONFIG_FILE = "config.cfg";

/** A stored skill index: a number cut toward zero and clamped to 0..7; nullopt for anything else. */
std::optional<int> skill_index(const eng::Json& v) {
    if (!v.is_number()) return std::nullopt;
    // Clamped while still 64 bits wide, so a huge number becomes 7 instead of wrapping in the cast
    // to int.
    return int(std::clamp<int64_t>(eng::as_int64(v, 0), 0, 7));
}

/** A list of exactly four skill indices. */
std::optional<QuilSkillPage> page_of(const eng::Json& v) {
    if (!v.is_array() || v.size() != 4) return std::nullopt;
    QuilSkillPage page{};
    for (size_t i = 0; i < 4; ++i) {
        auto idx = skill_index(v[i]);
        // One bad element rejects the whole page; no page is half read.
        if (!idx) return std::nullopt;
        page[i] = *idx;
    }
    return page;
}

eng::Json page_json(const QuilSkillPage& page) { return eng::Json::array({page[0], page[1], page[2], page[3]}); }

}  // namespace

QuilHudSettings::QuilHudSettings(const std::filesystem::path& user_dir) {
    if (user_dir.empty()) return;
    if (auto path = eng::DataFolder(user_dir).path_of(CONFIG_FILE)) _file = *path;
}

QuilHudSaved QuilHudSettings::load() const {
    eng::Settings cfg;
    if (_file.empty() || !cfg.load(_file)) return {};
    return read(cfg);
}

QuilHudSaved QuilHudSettings::read(const eng::Settings& cfg) {
    QuilHudSaved s;
    const eng::Json& pages = cfg.get(SECTION, "assign_pages");
    std::optional<QuilSkillPage> p1, p2;
    if (pages.is_array() && pages.size() == 2) {
        p1 = page_of(pages[0]);
        p2 = page_of(pages[1]);
    }
    // Both pages count or neither does. Otherwise page 1 may still come from "assign", and
    // pages_final stays false so that the HUD can choose page 2 itself.
    if (p1 && p2) {
        s.pages = {*p1, *p2};
        s.pages_final = true;
    } else if (auto first = page_of(cfg.get(SECTION, "assign"))) {
        s.pages[0] = *first;
    }
    // A stored 5 reads as 1 and a negative number as 0.
    s.skill_page = int(std::clamp<int64_t>(cfg.get_int(SECTION, "skill_page", 0), 0, 1));
    s.quest_collapsed = cfg.get_bool(SECTION, "quest_collapsed", false);
    s.minimap_on = cfg.get_bool(SECTION, "minimap_on", true);
    return s;
}

void QuilHudSettings::save_assign(const QuilSkillPages& pages, int skill_page) const {
    // "assign" repeats page 1 because read falls back to it when "assign_pages" is unusable.
    write({{"assign", page_json(pages[0])},
           {"assign_pages", eng::Json::array({page_json(pages[0]), page_json(pages[1])})},
           {"skill_page", std::clamp(skill_page, 0, 1)}});
}

void QuilHudSettings::save_quest_collapsed(bool collapsed) const { write({{"quest_collapsed", collapsed}}); }

void QuilHudSettings::save_minimap_on(bool on) const { write({{"minimap_on", on}}); }

void QuilHudSettings::write(std::initializer_list<std::pair<std::string_view, eng::Json>> keys) const {
    // Without a path, saving is a silent no-op.
    if (_file.empty()) return;
    eng::Settings cfg;
    cfg.load(_file);  // a failed load leaves an empty document, which is saved with our keys
    for (const auto& [key, value] : keys) cfg.set(SECTION, key, value);
    cfg.save(_file);
}
