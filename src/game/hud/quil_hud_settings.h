#pragma once
// The HUD's section "hud" of config.cfg: the two skill pages and the page shown, whether the quest
// tracker is collapsed and whether the minimap is on. Read once before the HUD builds anything;
// every write loads the whole file, sets only its own keys and saves the whole file, so the
// other sections stay. A folder-less instance (an empty user folder) reads the defaults and
// writes nothing.
#include <array>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/io/json.h"

namespace eng {
class Settings;
}

/** Four skill indices 0..7, one per combat slot (slot 0 the main button). */
using QuilSkillPage = std::array<int, 4>;
using QuilSkillPages = std::array<QuilSkillPage, 2>;

/** What the section holds, with the defaults of a missing file or key. */
struct QuilHudSaved {
    QuilSkillPages pages{{{0, 1, 2, 3}, {4, 5, 6, 7}}};
    bool pages_final = false;      /**< both pages came from the file: page 2 needs no default */
    int skill_page = 0;            /**< 0 or 1 */
    bool quest_collapsed = false;
    bool minimap_on = true;
};

class QuilHudSettings {
public:
    static constexpr std::string_view SECTION = "hud";

    explicit QuilHudSettings(const std::filesystem::path& user_dir);

    /** The saved values; the defaults when the file cannot be loaded. */
    QuilHudSaved load() const;
    /** The values a settings document holds (the rules of each key; see the source). */
    static QuilHudSaved read(const eng::Settings& cfg);

    /** "assign" (page 1), "assign_pages" and "skill_page" together. */
    void save_assign(const QuilSkillPages& pages, int skill_page) const;
    void save_quest_collapsed(bool collapsed) const;
    void save_minimap_on(bool on) const;

private:
    void write(std::initializer_list<std::pair<std::string_view, eng::Json>> keys) const;

    std::filesystem::path _file;  /**< config.cfg; empty: nothing is read or written */
};
