/*
 * Picks one check mode from the command line, or the full sequence of groups, and runs it as a
 * coroutine against the live client. The rig gathers references to the main controller's views
 * once, and every mode and group works through the same QuilSelftest object, so they share its
 * output, fixtures and the client's state. Results collect in the output object, whose exit code
 * is read last and handed to the tree.
 */
#include "game/selftest/quil_selftest.h"

#include <cstdio>

#include "engine/platform/window.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/hud/quil_hud.h"
#include "game/panels/quil_panels.h"
#include "game/selftest/quil_selftest_fx_modes.h"
#include "game/selftest/quil_selftest_hud_modes.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/selftest/quil_selftest_login_mode.h"
#include "game/selftest/quil_selftest_ui_modes.h"
#include "game/ui/quil_keyboard.h"
#include "game/world/quil_world.h"

namespace {

// Each family of modes fills its rows as it is built.
constexpr std::array<QuilSelftest::ModeRow, QuilSelftest::MODE_COUNT> MODES{{
    {"--vip-skins-only", &QuilSelftestUiModes::vip_skins},
    {"--skill-pages-only", &QuilSelftestUiModes::skill_pages},
    {"--login-only", &QuilSelftestLoginMode::run},
    {"--loi-dieu-only", &QuilSelftestFxModes::row<0>},
    {"--tinh-ha-only", &QuilSelftestFxModes::row<1>},
    {"--tien-tran-only", &QuilSelftestFxModes::row<2>},
    {"--thien-vu-only", &QuilSelftestFxModes::row<3>},
    {"--lien-chau-only", &QuilSelftestFxModes::row<4>},
    {"--truy-phong-only", &QuilSelftestFxModes::row<5>},
    {"--kinh-hong-only", &QuilSelftestFxModes::row<6>},
    {"--trib-cloud-only", &QuilSelftestFxModes::trib_cloud},
    {"--kiem-ha-only", &QuilSelftestFxModes::row<7>},
    {"--kiem-tran-only", &QuilSelftestFxModes::row<8>},
    {"--thanh-long-only", &QuilSelftestFxModes::row<9>},
    {"--bag-only", &QuilSelftestHudModes::bag},
    {"--hub-only", &QuilSelftestUiModes::hub},
    {"--dialogue-only", &QuilSelftestUiModes::dialogue},
    {"--cooldown-only", &QuilSelftestHudModes::cooldown},
    {"--minimap-only", &QuilSelftestHudModes::minimap},
    {"--ambient-only", &QuilSelftestUiModes::ambient},
}};

}  // namespace

// Every view is dereferenced here, so the main controller must already be in the tree with its
// HUD, world, panels and sect choice made. Only the window and renderer may be null, when there is
// no start-up environment.
QuilSelftestRig QuilSelftestRig::gather(QuilMain& main) {
    const QuilStartupEnv* env = QuilSelftestAccess::env(main);
    return QuilSelftestRig{main,
                           *main.tree(),
                           *main.hud_view,
                           *main.world_view,
                           *main.panels_view,
                           *main.world_view->fx_layer(),
                           *main.sect_choice,
                           env ? env->window : nullptr,
                           env ? env->renderer : nullptr};
}

const std::array<QuilSelftest::ModeRow, QuilSelftest::MODE_COUNT>& QuilSelftest::modes() { return MODES; }

// Table order decides, not the order typed: with "--bag-only --login-only" the login mode runs,
// since its row comes first.
const QuilSelftest::ModeRow* QuilSelftest::choose_mode(const QuilCommandLine& args) {
    for (const ModeRow& row : MODES) {
        if (args.has_user_arg(row.flag)) return &row;
    }
    return nullptr;
}

// The password and credential key are registered with the output here, before run can write its
// first line. The keyboard flag is a static shared with the client, so its value is saved for the
// destructor to restore.
QuilSelftest::QuilSelftest(QuilMain& main)
    : rig(QuilSelftestRig::gather(main)), _keyboard_forced_before(QuilKeyboard::force_enabled) {
    out.keep_out(main._password);
    out.keep_out(main._credential_key());
}

QuilSelftest::~QuilSelftest() { QuilKeyboard::force_enabled = _keyboard_forced_before; }

eng::Task QuilSelftest::run() {
    co_await rig.tree.next_frame();
    const QuilStartupEnv* env = QuilSelftestAccess::env(rig.main);
    // Without a start-up environment there are no arguments to read, and the full run is taken.
    const ModeRow* row = env ? choose_mode(env->args) : nullptr;
    if (!row) {
        // The full run calls _end itself, after its verdict; the other two branches call it here,
        // so each path ends the process once.
        co_await _full_run();
    } else if (!row->run) {
        out.refuse(QuilSelftestOut::text(row->flag, ": this mode is not built into this client"));
        _end(out.exit_code());
    } else {
        co_await row->run(*this);
        _end(out.exit_code());
    }
}

eng::Task QuilSelftest::_full_run() {
    co_await rig.tree.next_frame();
    co_await rig.tree.next_frame();
    co_await QuilSelftestSignin::run(*this);
    co_await QuilSelftestRoutes::run(*this);
    // The one group that is a plain call: it finishes without giving up the frame, while the
    // others are awaited in turn.
    QuilSelftestMovement::run(*this);
    co_await QuilSelftestMounts::run(*this);
    co_await QuilSelftestScenes::run(*this);
    co_await QuilSelftestCombat::run(*this);
    co_await QuilSelftestSignatures::run(*this);
    co_await QuilSelftestTribulation::run(*this);
    co_await QuilSelftestPoses::run(*this);
    co_await QuilSelftestTour::run(*this);
    // Must come before exit_code is read, so that the code reflects the whole run.
    out.full_run_verdict();
    _end(out.exit_code());
}

// The options are taken by value so that they live in the coroutine's own frame across the wait
// below.
eng::Task QuilSelftest::_opening(Opening o) {
    co_await rig.tree.next_frame();
    if (rig.window) rig.window->set_pixel_size(int(o.window.x), int(o.window.y));
    if (rig.main._login_screen) rig.main._login_screen->hide();
    // Everything after this adjusts what the entry has just set up, such as the fixture's other
    // player and the arrival banner, so it has to follow the entry.
    fixtures._mock_enter(o.level, o.sect, o.map_id, o.pos, o.monsters, o.look);
    if (o.remove_other) rig.world.remove_player(2);
    if (o.clear_banner) _clear_banner();
    if (o.close_menu) rig.hud.close_menu();
    if (o.cam) {
        // Written directly and applied at once, last of all, so the view stands at the requested
        // point when the mode begins.
        rig.world.cam = *o.cam;
        rig.world._apply_cam();
    }
}

void QuilSelftest::_clear_banner() {
    // The time is cleared along with hiding the labels, either of which may not exist yet.
    rig.main._banner_t = 0.0;
    if (rig.main._banner_l) rig.main._banner_l->hide();
    if (rig.main._banner_sub) rig.main._banner_sub->hide();
}

// Quitting is only a request to the tree, so control comes back here and the buffered output can
// still be flushed.
void QuilSelftest::_end(int code) {
    rig.tree.quit(code);
    std::fflush(stdout);
    std::fflush(stderr);
}
