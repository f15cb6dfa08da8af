#pragma once
// The sect skills (the host's _build_skills): the sect and branch heading in the logo font with
// the branch emblem, then one row per skill of the branch with its state, costs and icon; under
// every learned skill four buttons that put it on the HUD's main button or one of its three
// skill slots ("assign_skill"; the page itself does not change). A player in no sect sees one row.
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "game/panels/quil_panel_page.h"

namespace eng {
class Node;
}

class QuilSkillsPage : public QuilPanelPage {
public:
    /** The emblem of a branch ("dao", "spear", …); the branch counts as 1 below 1 and as 2 above 2. */
    static std::string_view emblem_name(int sect, int branch);
    /** assets/icons/skill_branch_<emblem>.png */
    static std::string emblem_path(int sect, int branch);
    /** "<name> — <state>": "Đánh thường" for id 0, "Đã học" once reached, else "Mở ở Lv<unlock>". */
    static std::string skill_title(const eng::Json& skill, int id, int level);
    /** The description, the battle cry in curly quotes when there is one, and the costs line. */
    static std::string skill_body(const eng::Json& skill);

    void build(QuilPanels& host, eng::Control& body) override;

private:
    static void heading(eng::Node& list, int sect, int branch);
    static void assign_buttons(QuilPanels& host, eng::Node& list, int skill_id);
};
