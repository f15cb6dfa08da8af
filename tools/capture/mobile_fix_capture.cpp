// The mobile layout audit: the touch layout's HUD and the panels over a stand-in for the world,
// at the asked width, with the menu open and three pages shown (scrolled to their ends where
// they scroll). It prints where things lie and passes no judgement; the pictures are for a
// reader to look at.
#include <ostream>

#include "engine/scene/overlay_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_minimap_panel.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"
#include "interface_tools.h"
#include "mobile_audit.h"

namespace capture {

namespace {

constexpr const char* TAG = "mobile-fix";

const char* yes(bool b) { return b ? "true" : "false"; }

class MobileAudit {
public:
    MobileAudit(Kit& kit, int width) : _kit(kit), _w(width) {}

    void build_scene();
    void viewport_line();
    void menu_open();
    void character_page();
    void wardrobe_page();
    void inventory_page();
    int verdict() { return _kit.report.verdict(true, ok_line(), fail_line()); }

private:
    std::ostream& out() { return _kit.report.out; }
    std::string ok_line() const { return "MOBILE FIX CAPTURE OK w=" + std::to_string(_w); }
    std::string fail_line() const { return "MOBILE FIX CAPTURE FAIL w=" + std::to_string(_w); }
    bool menu_shown() const { return _hud->_menu_panel->is_visible_in_tree(); }
    void capture(const std::string& name) { _kit.capture(TAG, std::to_string(_w) + "_" + name); }
    /** Tells the HUD whether a panel is open and closes its menu while one is, as the client's
     *  frame does. */
    void tell_hud();
    void audit(std::string_view tag);
    void scroll_lists_to_end();

    Kit& _kit;
    int _w;
    QuilHud* _hud = nullptr;
    QuilPanels* _panels = nullptr;
    eng::Connection _menu_conn;
};

void MobileAudit::build_scene() {
    const eng::Vec2 size{float(_w), float(AUDIT_HEIGHT)};
    _kit.root().make_child<eng::ColorRect>(eng::Color{0.35f, 0.62f, 0.3f})->set_rect({{0, 0}, size});
    // Behind the panels: a picture shows whether a panel hides the world behind it.
    QuilStyle::label(_kit.root(), "Mặc định — trang phục này không tồn tại (world text behind panel)", 26.0f,
                     QuilStyle::INK, {size.x / 2 - 300, 90});
    auto* layer = _kit.root().make_child<eng::OverlayLayer>(eng::Layer::Interface, "ui");
    _hud = layer->make_child<QuilHud>();  // no environment: the touch layout, no settings file
    _hud->is_pc = false;
    _hud->show();
    _panels = layer->make_child<QuilPanels>();
    const eng::JsonRef state = fill_audit_character(*_panels);
    _hud->set_self(state);
    _hud->set_map_name("Linh Khê Cốc");
    _menu_conn = _hud->menu_pressed.connect([this](std::string_view kind) { _panels->open_panel(kind); });
}

void MobileAudit::viewport_line() {
    _kit.wait(0.5);
    out() << "[audit] viewport=" << text_of(_kit.gui().viewport_size()) << " menu_default_visible="
          << yes(menu_shown()) << std::endl;
}

void MobileAudit::menu_open() {
    _hud->_set_menu_open(true);
    _kit.wait(0.3);
    const eng::Rect2 menu = _hud->_menu_panel->global_rect();
    const eng::Rect2 minimap = _hud->_minimap_panel->global_rect();
    const eng::Rect2 mount = _hud->_mount_btn->global_rect();
    const eng::Rect2 automatic = _hud->_auto_btn->global_rect();
    out() << "[audit] menu_rect=" << text_of(menu) << " minimap_rect=" << text_of(minimap)
          << " mount_rect=" << text_of(mount) << " auto_rect=" << text_of(automatic)
          << " overlaps_minimap=" << yes(menu.intersects(minimap)) << " overlaps_mount=" << yes(menu.intersects(mount))
          << " overlaps_auto=" << yes(menu.intersects(automatic)) << std::endl;
    capture("01_menu_open.png");
}

void MobileAudit::tell_hud() {
    _hud->panels_open = _panels->is_open();
    if (_hud->panels_open) _hud->close_menu();
}

void MobileAudit::character_page() {
    _hud->_on_menu_icon("character");
    tell_hud();
    _kit.wait(0.4);
    audit("character");
    capture("02_character.png");
    scroll_lists_to_end();
    capture("03_character_scrolled.png");
}

void MobileAudit::wardrobe_page() {
    _panels->open_panel("skin");
    tell_hud();
    _kit.wait(0.4);
    audit("wardrobe");
    capture("04_wardrobe.png");
    scroll_lists_to_end();
    capture("05_wardrobe_scrolled.png");
}

void MobileAudit::inventory_page() {
    _panels->open_panel("inventory");
    tell_hud();
    _kit.wait(0.4);
    audit("inventory");
    capture("06_inventory.png");
}

void MobileAudit::audit(std::string_view tag) {
    const PageAudit page = audit_page(*_panels->_body);
    for (const ScrollFacts& s : page.scrolls)
        out() << "[audit] " << tag << " scroll hbar_visible=false h_mode=0 vbar_visible=" << yes(s.vbar_visible)
              << " v_mode=" << s.v_mode << " rect=" << text_of(s.rect) << std::endl;
    out() << "[audit] " << tag << " panel_rect=" << text_of(_panels->_panel->global_rect())
          << " worst_label_right=" << page.worst_label_right << " text=" << page.text
          << " menu_visible=" << yes(menu_shown()) << " menu_open=" << yes(_hud->_menu_open) << std::endl;
}

void MobileAudit::scroll_lists_to_end() {
    // The page's lists are direct children of the body; each limits the offset to its end.
    for (size_t i = 0; i < _panels->_body->child_count(); ++i)
        if (auto* list = dynamic_cast<eng::ScrollContainer*>(_panels->_body->child(i))) list->set_scroll_v(100000);
    _kit.wait(0.3);
}

}  // namespace

int mobile_fix(Kit& kit, const Args& args) {
    const int width = audit_width(args, kit.report.err);
    kit.set_size(width, AUDIT_HEIGHT);
    kit.use_folder("screenshots-mobile-fix-ui");
    kit.make_picture_folder();
    MobileAudit audit(kit, width);
    audit.build_scene();
    audit.viewport_line();
    audit.menu_open();
    audit.character_page();
    audit.wardrobe_page();
    audit.inventory_page();
    return audit.verdict();
}

}  // namespace capture
