// Start-up: the window on desktop systems, the command line and settings, then every node in
// order, its wiring, the login screen, an automatic login and the self-test run.
#include <cmath>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/control.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/tooltip_view.h"
#include "game/core/quil_defs_bridge.h"
#include "game/core/quil_login_art.h"
#include "game/core/quil_main.h"
#include "game/core/quil_main_screens.h"
#include "game/core/quil_main_vignette.h"
#include "game/core/quil_tree_clock.h"
#include "game/core/quil_trib_confirm.h"
#include "game/core/quil_window_fit.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_hud.h"
#include "game/net/quil_net.h"
#include "game/net/quil_requests.h"
#include "game/panels/quil_panels.h"
#include "game/selftest/quil_selftest.h"
#include "game/ui/quil_sect_choice.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world.h"

namespace {

bool is_desktop(std::string_view os) { return os == "Windows" || os == "macOS" || os == "Linux"; }

/** Display scales from dots per inch come out uneven (1.05, 1.93); only whole quarter steps count. */
double quarter_steps(double s) { return std::isfinite(s) ? std::floor(s * 4.0 + 1e-6) / 4.0 : 1.0; }

void add_veil(eng::Node& parent, eng::Color color) {
    auto* veil = parent.make_child<eng::ColorRect>(color);
    veil->set_anchors_preset(eng::LayoutPreset::FullRect);
    veil->set_pointer_filter(eng::PointerFilter::Ignore);
}

}  // namespace

void QuilMain::enter_tree() {
    if (!_env || _started) return;
    _started = true;
    _ready();
}

void QuilMain::_ready() {
    _size_window();
    _parse_args();
    // The run's "move", "attack" and "use_item" would reach a real account: refused before
    // anything is built or connected.
    if (_selftest && !_autologin.empty()) {
        eng::log_error("--autologin cannot be combined with --selftest or --screenshot=: "
                       "the self-test never acts on a real account");
        set_processing(false);
        tree()->quit(2);
        return;
    }
    _load_config();
    _point_defs();
    _build_net();
    _build_world();
    _build_ui_layer();
    _connect_hud();
    _build_screens();
    _login_screen->show();
    _show_boot_splash();
    _start_autologin();
    if (_selftest) tree()->start(_run_selftest(), this);
}

void QuilMain::_size_window() {
    eng::Window* win = _env->window;
    if (!win || !_env->system || !is_desktop(_env->system->os_name())) return;
    // The window system takes sizes in its own units; the placement works in physical pixels
    // and logical units, which differ from those units by the pixel ratio and the scale.
    const double ratio = std::max(1.0f, win->pixel_ratio());
    const double scale = std::max(ratio, quarter_steps(win->display_scale()));
    const eng::Rect2 usable = win->usable_display_rect();
    const QuilWindowRect px{eng::saturate_int(usable.x * ratio), eng::saturate_int(usable.y * ratio),
                            eng::saturate_int(usable.w * ratio), eng::saturate_int(usable.h * ratio)};
    const QuilWindowRect r = QuilWindowFit::place(px, scale);
    const double units = scale / ratio;
    win->set_size(eng::saturate_int(std::round(r.w * units)), eng::saturate_int(std::round(r.h * units)));
    win->set_position(eng::saturate_int(std::round(r.x * units)), eng::saturate_int(std::round(r.y * units)));
}

void QuilMain::_point_defs() {
    const auto packaged = eng::Resources::packaged().path_of("data/defs.json");
    const auto user = _user_folder();
    const auto user_doc = user ? user->path_of("defs.json") : std::nullopt;
    QuilDefs::set_paths(packaged ? packaged->string() : std::string(), user_doc ? user_doc->string() : std::string());
}

void QuilMain::_build_net() {
    net_client = make_child<QuilNet>(std::string(DEFAULT_SERVER));
    net = net_client;
    // The client is a child of this controller, so the connections last exactly as long.
    net_client->message.connect_forever([this](const Json& msg) { _on_message(msg); });
    net_client->opened.connect_forever([this] { _on_net_opened(); });
    net_client->closed.connect_forever([this](bool retry) { _on_net_closed(retry); });
    net_client->status.connect_forever([this](std::string_view text) { _on_net_status(text); });
}

void QuilMain::_build_world() {
    world_view = make_child<QuilWorld>();
    world_view->hide();
    world = world_view;
    // The view is a child of this controller, so the connections last exactly as long.
    world_view->portal_tapped.connect_forever([this](const Json& portal) { actions._on_portal_tapped(portal); });
    world_view->player_tapped.connect_forever([this](const Json& id) { actions._on_player_tapped(id); });
    world_view->npc_tapped.connect_forever([this](std::string_view id) { talk._on_npc_tapped(id); });
    world_view->spot_tapped.connect_forever([this](const Json& spot) { talk._on_spot_tapped(spot); });
    world_view->monster_tapped.connect_forever([this](const Json& id) { talk._on_monster_tapped(id); });
}

void QuilMain::_build_ui_layer() {
    ui_layer = make_child<eng::OverlayLayer>(eng::Layer::Interface, "ui_layer");
    const std::string os = _env->system ? _env->system->os_name() : std::string();
    hud_view = ui_layer->make_child<QuilHud>(QuilHudEnv{os, _env->user_dir});
    hud_view->hide();
    hud = hud_view;
    panels_view = ui_layer->make_child<QuilPanels>();
    panels = panels_view;
    // The panels are a child of this controller, so the connection lasts exactly as long.
    panels_view->action.connect_forever([this](const Json& act) { _on_panel_action(act); });
    _sect_choice_screen = ui_layer->make_child<QuilSectChoice>();
    sect_choice = _sect_choice_screen;
    _vignette = ui_layer->make_child<Vignette>();
}

void QuilMain::_connect_hud() {
    // The HUD is a child of this controller, so the connections last exactly as long.
    hud_view->menu_pressed.connect_forever([this](std::string_view which) { _on_menu(which); });
    hud_view->chat_send.connect_forever([this](std::string_view text) { net->send(QuilRequests::chat(text)); });
    hud_view->quest_claim_pressed.connect_forever([this] { net->send(QuilRequests::quest_claim()); });
    hud_view->quest_tapped.connect_forever([this] { route._quest_hint(); });
    hud_view->attack_pressed.connect_forever([this] { casting._try_attack(0); });
    hud_view->skill_pressed.connect_forever([this](int idx) { casting._try_attack(idx); });
    hud_view->potion_pressed.connect_forever([this](std::string_view kind) { casting._use_potion(kind); });
    hud_view->mount_pressed.connect_forever([this] { actions._cycle_mount(); });
    hud_view->dodge_pressed.connect_forever([this] { actions._dodge(); });
    hud_view->pk_pressed.connect_forever([this] { actions._toggle_pk(); });
    hud_view->interact_pressed.connect_forever([this] { dialogue._on_interact(); });
    hud_view->dialogue_next.connect_forever([this] { dialogue._dialogue_advance(); });
    hud_view->breakthrough_pressed.connect_forever([this] { trib._show_trib_confirm(); });
    _sect_choice_screen->sect_chosen.connect_forever(
        [this](int sect, int branch, int element) { _on_sect_chosen(sect, branch, element); });
    panels->auto_hp_pct = autohunt.auto_hp_pct;
    panels->auto_mp_pct = autohunt.auto_mp_pct;
}

void QuilMain::_build_screens() {
    _build_trib_overlays();
    _build_banner();
    _build_trib_confirm(*ui_layer);
    _build_login();
    _build_create();
    // The tooltips of every screen, in front of all of them.
    auto* tips = ui_layer->make_child<eng::TooltipView>();
    tips->set_style(QuilStyle::panel_style({0.05f, 0.05f, 0.04f, 0.94f}).set_margins(10, 6, 10, 6));
    tips->set_font(QuilStyle::REGULAR_ROLE, 15.0f, QuilStyle::INK);
    _own_screens = std::make_unique<AccountScreens>(*this);
    _own_defs = std::make_unique<QuilDefsBridge>();
    _own_clock = std::make_unique<QuilTreeClock>(*tree());
    _wire(QuilMainPorts{net, world, hud, panels, _own_screens.get(), _own_defs.get(), _own_clock.get(), sect_choice,
                        _env->audio});
    sounds._rng.reseed(uint64_t(_now()));
}

void QuilMain::_build_trib_overlays() {
    // At the back of the overlay layer, so the washes tint the world and never the HUD.
    _trib_dark = ui_layer->make_child<eng::ColorRect>(eng::Color{0.055f, 0.014f, 0.026f, 0.0f}, "trib_dark");
    _trib_flash = ui_layer->make_child<eng::ColorRect>(eng::Color{0.82f, 0.88f, 1.0f, 0.0f}, "trib_flash");
    for (eng::ColorRect* wash : {_trib_dark, _trib_flash}) {
        wash->set_anchors_preset(eng::LayoutPreset::FullRect);
        wash->set_pointer_filter(eng::PointerFilter::Ignore);
        wash->hide();
    }
    ui_layer->move_child(_trib_dark, 0);
    ui_layer->move_child(_trib_flash, 1);
}

void QuilMain::_build_trib_confirm(eng::Node& parent) {
    _trib_confirm = parent.make_child<QuilTribConfirm>();
    // At start-up the dialog is a descendant of this controller, so the connection lasts as long.
    _trib_confirm->go_pressed.connect_forever([this] { trib._trib_confirm_go(); });
}

void QuilMain::_screen_bg(eng::Node& parent) {
    const eng::Texture picture = QuilStyle::tex("assets/login_bg.png");
    if (picture.valid()) {
        auto* bg = QuilStyle::texture_rect(parent, picture, {}, eng::Stretch::KeepAspectCovered);
        bg->set_anchors_preset(eng::LayoutPreset::FullRect);
    } else {
        add_veil(parent, {0.16f, 0.09f, 0.05f, 1.0f});
        parent.make_child<QuilLoginArt>()->set_anchors_preset(eng::LayoutPreset::FullRect);
    }
    add_veil(parent, {0.1f, 0.05f, 0.02f, 0.28f});
}

void QuilMain::_start_autologin() {
    const auto colon = _autologin.find(':');
    if (colon == std::string::npos) return;
    _user_edit->set_text(_autologin.substr(0, colon));
    _pass_edit->set_text(_autologin.substr(colon + 1));
    _submit_auth("login");
}

void QuilMain::_show_boot_splash() {
    const eng::Texture picture = QuilStyle::tex(QUIL_BOOT_SPLASH);
    if (!picture.valid()) return;
    auto* splash = ui_layer->make_child<eng::ColorRect>(eng::Color{0.0f, 0.0f, 0.0f, 1.0f}, "boot_splash");
    splash->set_anchors_preset(eng::LayoutPreset::FullRect);
    splash->set_pointer_filter(eng::PointerFilter::Ignore);
    QuilStyle::texture_rect(*splash, picture, {})->set_anchors_preset(eng::LayoutPreset::FullRect);
    tree()->start(_drop_boot_splash(eng::Handle<eng::Node>(splash)), this);
}

eng::Task QuilMain::_drop_boot_splash(eng::Handle<eng::Node> splash) {
    // Frame 1 is drawn with it; frame 2's step frees it before that frame is drawn.
    co_await tree()->next_frame();
    co_await tree()->next_frame();
    if (eng::Node* n = splash.get()) n->queue_free();
}

eng::Task QuilMain::_run_selftest() {
    _selftest_run = std::make_unique<QuilSelftest>(*this);
    co_await _selftest_run->run();
}
