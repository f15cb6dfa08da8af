#pragma once
// The wardrobe (the host's _build_skin): on the left the preview card (the previewed outfit on the
// player's figure, its name, description and whether it can be worn) with the mount controls
// under a rule; on the right one list "wardrobe", a direct child of the body, with the outfit
// cards (VIP, the default, the sect outfits) and then the flying swords (QuilPhiKiemCards). A card
// press only previews; wearing, riding, choosing and buying leave as requests.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "game/panels/quil_panel_page.h"

namespace eng {
class Node;
class VBoxContainer;
}  // namespace eng

class QuilWardrobePage : public QuilPanelPage {
public:
    static constexpr eng::Rect2 PREVIEW_CARD{0, 0, 290, 524};
    static constexpr eng::Rect2 LIST{302, 0, 462, 524};
    static constexpr float CONTENT_W = LIST.w - 16.0f;  /**< room for the bar */
    static constexpr eng::Vec2 OUTFIT_CARD{144, 200};
    static constexpr float CARD_GAP = 7.0f;

    void build(QuilPanels& host, eng::Control& body) override;

    /** A section heading of the list. */
    static void heading(eng::VBoxContainer& list, std::string text);

private:
    static void preview_card(QuilPanels& host, eng::Control& body, const std::string& preview);
    static void mount_controls(QuilPanels& host, eng::Node& card);
    static void outfit_section(QuilPanels& host, eng::VBoxContainer& list, std::string title,
                               const std::vector<std::string_view>& skins, const std::string& preview);
    static void outfit_card(QuilPanels& host, eng::Node& row, eng::Vec2 at, std::string_view skin,
                            const std::string& preview);
};
