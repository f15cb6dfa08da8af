/*
 * Shows the player's stones and the two tabs, then fills the page with the tab named by the host's
 * `_shop_tab`. A tab press stores its key there and rebuilds, so the choice outlives the controls.
 * The items tab walks the shop entries, finding an id and a picture for each, and its buy buttons
 * emit a request for one piece.
 */
#include "game/panels/quil_shop_page.h"

#include <array>

#include "engine/io/resources.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

using eng::Json;
using Accent = QuilStyle::Accent;
using Bold = QuilStyle::Bold;

namespace {

constexpr eng::Vec2 ROW{QuilShopPage::CONTENT_W, 84};
constexpr eng::Color ROW_BG{0.2f, 0.11f, 0.055f, 0.97f};

// `substr` cuts at the end of `s`, so a text shorter than the prefix simply fails to match: "pi"
// is not "pill".
bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

void QuilShopPage::build(QuilPanels& host, eng::Control& body) {
    tabs(host, body);
    // Any value other than "gear" shows the items.
    if (host._shop_tab == "gear") {
        gear(host, body);
    } else {
        items(host, body);
    }
}

void QuilShopPage::tabs(QuilPanels& host, eng::Control& body) {
    QuilPanelKit::fit_label(*QuilStyle::label(body, "Linh Thạch của đạo hữu: " +
                                                        QuilStyle::fmt_num(eng::read_num(host.state(), "stones")),
                                              17, QuilStyle::GOLD, {0, 8}, Bold::Yes),
                            320, 28);
    const std::array<std::pair<std::string_view, std::string_view>, 2> tabs{
        {{"items", "Đan dược · Vật phẩm"}, {"gear", "Trang bị theo cảnh giới"}}};
    // The buttons run from 330 to 536 and from 542 to 764, the right edge of the lists.
    float x = 330;
    for (const auto& [key, name] : tabs) {
        const float w = key == "items" ? 206.0f : 222.0f;
        QuilStyle::button(body, std::string(name), {x, 0, w, 40}, [&host, key = key] {
            host._shop_tab = std::string(key);
            host.rebuild();
        }, 15, host._shop_tab == key ? Accent::Yes : Accent::No);
        x += w + 6;
    }
}

std::string QuilShopPage::entry_id(const Json& entry) {
    // An empty string counts as absent, so an entry with "item" empty and "id" set to "x" gives
    // "x".
    for (const char* key : {"item", "id", "def"}) {
        if (std::string id = eng::read_str(entry, key); !id.empty()) return id;
    }
    return "";
}

std::optional<std::string> QuilShopPage::icon_path(std::string_view id) {
    // The order matters: prefixes are tried before the search for "enhance" anywhere in the id, so
    // "pill_enhance" would get the pill picture. An id that matches none of the four goes on to
    // the guarded lookup.
    if (starts_with(id, "pill")) return "assets/items/pill.png";
    if (starts_with(id, "hp_potion")) return "assets/items/potion_hp.png";
    if (starts_with(id, "mp_potion")) return "assets/items/potion_mp.png";
    if (id.find("enhance") != std::string_view::npos) return "assets/items/stone_enhance.png";
    // The shop list may come from the per-user document: only a plain id names a file.
    return eng::Resources::packaged().guarded_path("assets/items/", id, ".png");
}

void QuilShopPage::items(QuilPanels& host, eng::Control& body) {
    eng::VBoxContainer* list = QuilPanelKit::vscroll(host, body, LIST, CONTENT_W, "shop_items");
    for (const Json& entry : QuilDefs::shop_items()) {
        // Entries that are not objects are passed over and get no row.
        if (entry.is_object()) item_row(host, *list, entry);
    }
}

void QuilShopPage::item_row(QuilPanels& host, eng::Node& list, const Json& entry) {
    const std::string id = entry_id(entry);
    eng::Panel* row = QuilPanelKit::card(list, {{0, 0}, ROW}, ROW_BG);
    row->set_custom_minimum_size(ROW);
    if (const std::optional<std::string> path = icon_path(id)) {
        if (const eng::Texture pic = QuilStyle::tex(*path); pic.valid()) QuilStyle::texture_rect(*row, pic, {12, 10, 64, 64});
    }
    // The default covers an entry without a name; the test below covers one whose name is present
    // but empty. Both show the id.
    const std::string name = eng::read_str(entry, "name", id);
    QuilPanelKit::fit_label(*QuilStyle::label(*row, name.empty() ? id : name, 18, QuilStyle::INK, {88, 10}, Bold::Yes),
                            460, 28);
    QuilPanelKit::fit_label(*QuilStyle::label(*row, eng::read_str(entry, "desc"), 14, QuilStyle::MUTED, {88, 44}), 460,
                            24);
    eng::Label* price = QuilStyle::label(*row, QuilStyle::fmt_num(eng::read_num(entry, "price")) + " Linh Thạch", 16,
                                         QuilStyle::GOLD, {560, 8}, Bold::Yes, eng::HAlign::Right);
    QuilPanelKit::fit_label(*price, 170, 26);
    // The callback holds its own copy of the id, the same one that chose the picture, so the
    // request does not depend on `entry`.
    QuilStyle::button(*row, "Mua", {600, 38, 130, 36}, [&host, id] {
        host.emit({{"kind", "buy"}, {"item", id}, {"qty", 1}});
    }, 16, Accent::Yes);
}
