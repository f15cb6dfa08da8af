// _layout: every widget placed for the HUD's size and the layout flag, one step per function,
// over the pure placement rules of QuilHudLayout.
#include "game/hud/quil_hud_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/hud/quil_chat_window.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_cultivation_bar.h"
#include "game/hud/quil_dialogue_box.h"
#include "game/hud/quil_hotbar.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_hud_kit.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud/quil_joystick_view.h"
#include "game/hud/quil_minimap_panel.h"
#include "game/hud/quil_objective_strip.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/hud/quil_toast_line.h"

namespace {

constexpr float EDGE = 12.0f;             /**< px kept from the HUD's edges */
constexpr float STATUS_RIGHT = 356.0f;    /**< the objective strip stays right of the status hub */
constexpr float MINIMAP_LEFT = 232.0f;    /**< ... and left of the minimap: w - this */
constexpr float HOTBAR_FROM_BOTTOM = 142.0f;
constexpr float HINT_H = 18.0f;
constexpr eng::Rect2 CHAT_PC{EDGE, 0, 372, 208};      /**< y from the hotbar line */
constexpr eng::Rect2 CHAT_TOUCH{90, 132, 430, 320};   /**< y: the highest top */
constexpr float CHAT_TOUCH_FROM_BOTTOM = 560.0f;
/** The touch layout's chat icon sits above the joystick, wholly outside its capture circle. */
constexpr float CHAT_ICON_TOUCH_FROM_BOTTOM = 372.0f;

// Rounded to a whole pixel, so centred(1281, 372) gives 455 rather than 454.5. The result is
// negative when item is wider than width.
float centred(float width, float item) { return std::round((width - item) * 0.5f); }

}  // namespace

// ---- pure rules -----------------------------------------------------------------------------

eng::Vec2 QuilHudLayout::layout_size(eng::Vec2 viewport) {
    // The negated comparison also catches a NaN width, which x < 100 would let through. An
    // infinite width passes it, hence the separate finite test. The height has no lower limit,
    // only that it is finite.
    if (!(viewport.x >= 100.0f) || !std::isfinite(viewport.y) || !std::isfinite(viewport.x)) return BASE;
    return viewport;
}

eng::Vec2 QuilHudLayout::main_centre(eng::Vec2 size) { return size - MAIN_INSET; }

// Turns a centre and a diameter into a top-left rect. On the base canvas the main centre is (1188,
// 616), so slot 1 has its centre at (1060, 610) and becomes {1019, 569, 82, 82}. The tap margin is
// not added here.
eng::Rect2 QuilHudLayout::square(const QuilClusterSpot& spot, eng::Vec2 m) {
    const eng::Vec2 c = m + spot.offset;
    return {c.x - spot.diameter * 0.5f, c.y - spot.diameter * 0.5f, spot.diameter, spot.diameter};
}

// All the buttons hang off one centre, so the cluster moves as a block with the bottom-right
// corner. The joystick is measured from the left and bottom edges instead: (85, 415) on the base
// canvas.
QuilClusterPlacement QuilHudLayout::cluster(eng::Vec2 size) {
    const eng::Vec2 m = main_centre(size);
    QuilClusterPlacement p;
    for (size_t i = 0; i < SLOTS.size(); ++i) p.slots[i] = square(SLOTS[i], m);
    p.page = square(PAGE, m);
    p.auto_btn = square(AUTO, m);
    p.hp = square(HP, m);
    p.mp = square(MP, m);
    p.mount = square(MOUNT, m);
    p.dodge = square(DODGE, m);
    p.joystick = {JOY_X, size.y - JOY_FROM_BOTTOM};
    return p;
}

// Takes the tighter of the width and height limits and never enlarges. On a touch screen 500 px
// high with grid_top 52 the cluster starts at 155, which leaves 103 px and a scale of about 0.71.
// Below 72 px of room the height limit stops falling, at about 0.49, and the grid may then reach
// over the cluster.
float QuilHudLayout::grid_scale(eng::Vec2 size, float grid_top, bool is_pc) {
    const float cluster_top = size.y - (is_pc ? CLUSTER_TOP_PC : CLUSTER_TOP_TOUCH);
    const float by_width = (size.x - 2 * EDGE) / QuilHudMenu::GRID_SIZE.x;
    const float by_height = std::max(MIN_GRID_H, cluster_top - grid_top) / QuilHudMenu::GRID_SIZE.y;
    return std::clamp(std::min(by_width, by_height), 0.01f, 1.0f);
}

// The inner max keeps the upper bound from dropping below the lower one, which std::clamp does not
// allow. A 400 px strip sits at 440 in a width of 1280. At 900 the upper bound would be 268, so
// both bounds become 356 and the status side wins over the minimap side.
float QuilHudLayout::objective_x(float width, float strip_width) {
    return std::clamp(width * 0.5f - strip_width * 0.5f, STATUS_RIGHT,
                      std::max(STATUS_RIGHT, width - MINIMAP_LEFT - strip_width));
}

// Works like objective_x: at a width of 1280 the range is 238..282, and from 1236 down the box is
// pinned to 238.
float QuilHudLayout::dialogue_x(float width, float box_width) {
    return std::clamp(centred(width, box_width), 238.0f, std::max(238.0f, width - 998.0f));
}

// ---- the pass -------------------------------------------------------------------------------

void QuilHud::_layout() {
    // The steps below dereference widgets, so nothing may run before they are built.
    if (!_built) return;
    const eng::Vec2 size = _layout_frame();
    _layout_minimap(size);
    _layout_menu(size);
    _layout_tracker(size);
    _layout_top(size);
    _layout_centre(size);
    _layout_cluster(size);
    // Each branch shows its own widgets and hides the other's, so after is_pc changes another pass
    // is enough to switch over.
    if (is_pc) _layout_desktop(size);
    else _layout_touch(size);
    _tracker->set_width(is_pc ? QuilQuestTracker::WIDTH_PC : QuilQuestTracker::WIDTH_TOUCH);
}

eng::Vec2 QuilHud::_layout_frame() {
    const eng::Gui* g = gui();
    // Without a Gui the HUD is laid out on the base canvas. The returned size is the one every
    // later step must use, so that the HUD's rect and its children agree.
    const eng::Vec2 size = QuilHudLayout::layout_size(g ? g->viewport_size() : QuilHudLayout::BASE);
    set_rect({{0, 0}, size});
    return size;
}

void QuilHud::_layout_minimap(eng::Vec2 size) {
    _minimap_panel->set_position({size.x - QuilMinimapPanel::RIGHT_GAP - QuilMinimapPanel::SIZE.x,
                                  QuilMinimapPanel::TOP});
    _minimap_panel->set_visible(_minimap_on);
}

void QuilHud::_layout_menu(eng::Vec2 size) {
    // With the minimap off, the toggle moves up into the room it leaves.
    const float toggle_y = _minimap_on ? QuilMinimapPanel::TOP + QuilMinimapPanel::SIZE.y + 8.0f : EDGE;
    const eng::Vec2 toggle{size.x - EDGE - QuilHudMenu::TOGGLE_SIZE.x, toggle_y};
    const float grid_top = toggle_y + QuilHudLayout::GRID_GAP;
    const float s = QuilHudLayout::grid_scale(size, grid_top, is_pc);
    // The grid's right edge stays 16 px from the HUD's, measured at the scaled width: x is 752 for
    // scale 1 at 1280. When the width limits the scale, the grid is w - 24 wide and x would be 8,
    // so the max moves it to 12.
    const float grid_x = std::max(EDGE, size.x - 16.0f - QuilHudMenu::GRID_SIZE.x * s);
    _menu->place(toggle, {grid_x, grid_top}, s);
    // The toggle's text follows _menu_open alone, while the grid also gives way to open panels.
    // The menu therefore counts as open behind a panel.
    _menu->show_open(_menu_open, _menu_open && !panels_open);
}

void QuilHud::_layout_tracker(eng::Vec2) {
    // The boss panel hangs below whatever height the tracker takes, so a change of that height
    // needs this step again.
    _boss_panel->set_position({QuilQuestTracker::POS.x, QuilQuestTracker::POS.y + _tracker->taken_height()});
}

void QuilHud::_layout_top(eng::Vec2 size) {
    // The strip's room follows the viewport itself, also below the 100 px laid out as the base.
    const eng::Gui* g = gui();
    _objective->fit(g ? g->viewport_size().x : size.x);
    // Read after fit, so the strip is centred by the width it has once fitted.
    const eng::Vec2 strip = _objective->size();
    _objective->set_position({QuilHudLayout::objective_x(size.x, strip.x), QuilObjectiveStrip::TOP});
    const float trial_y = _objective->visible() ? 18.0f + strip.y : 64.0f;
    _trial_panel->set_position({centred(size.x, _trial_panel->size().x), trial_y});
}

void QuilHud::_layout_centre(eng::Vec2 size) {
    // A 32 px line centred on y = 128, across the whole width.
    _toast_l->set_rect({0, 128.0f - 16.0f, size.x, 32.0f});
    _dead_panel->set_position({centred(size.x, _dead_panel->size().x), centred(size.y, _dead_panel->size().y)});
    _dialogue->set_position({QuilHudLayout::dialogue_x(size.x, QuilDialogueBox::SIZE.x),
                             size.y - QuilDialogueBox::FROM_BOTTOM});
    _interact_btn->set_position({centred(size.x, _interact_btn->size().x), size.y - 262.0f});
    _cultivation->place(size);
}

void QuilHud::_layout_cluster(eng::Vec2 size) {
    // The same placement goes to the buttons and to the tap routing. Feeding them from different
    // sizes would part the tap areas from the pictures.
    const QuilClusterPlacement p = QuilHudLayout::cluster(size);
    _cluster->place(p);
    _taps.place(p);
    _joy->set_position(p.joystick);
    // Set here too, so a page that did not come from toggle_skill_page is also labelled.
    QuilHudKit::set_small_text(*_page_label, skill_page == 0 ? "1/2" : "2/2");
}

void QuilHud::_layout_desktop(eng::Vec2 size) {
    _joy->hide();
    _cluster->set_shown(false);
    _hotbar->show();
    // The hint and the chat window are stacked up from this line: at a height of 720 it is 578,
    // the hint starts at 560 and the chat window at 362.
    const float hotbar_y = size.y - HOTBAR_FROM_BOTTOM;
    _hotbar->set_position({centred(size.x, _hotbar->size().x), hotbar_y});
    _pc_hint->show();
    _pc_hint->set_rect({0, hotbar_y - HINT_H, size.x, HINT_H});
    _chat->place_window({CHAT_PC.x, hotbar_y - 8.0f - CHAT_PC.h, CHAT_PC.w, CHAT_PC.h});
    _chat->place_icon({EDGE, size.y - EDGE - QuilChatWindow::ICON_SIZE});
    // On the desktop the icon only stands in for a closed chat; the touch layout shows it in both
    // states.
    _chat->icon()->set_visible(!_chat_open);
}

void QuilHud::_layout_touch(eng::Vec2 size) {
    _joy->show();
    _cluster->set_shown(true);
    _hotbar->hide();
    _pc_hint->hide();
    // At a height of 720 the window starts at 160; under 692 it stays at 132 and no longer follows
    // the bottom edge.
    const float top = std::max(CHAT_TOUCH.y, size.y - CHAT_TOUCH_FROM_BOTTOM);
    _chat->place_window({CHAT_TOUCH.x, top, CHAT_TOUCH.w, CHAT_TOUCH.h});
    _chat->place_icon({16.0f, size.y - CHAT_ICON_TOUCH_FROM_BOTTOM});
    _chat->icon()->show();
}
