/*
 * Runs the modal pages around one field, _open_kind, which selects the builder and the title.
 * Opening, switching, refreshing and server pushes to the open page all lead to _rebuild, which
 * empties the body and lets the builder fill it again. refresh may put this off through
 * _refresh_pending until process finds the controls idle, while rebuild and switch_to act at once.
 * Old nodes pass through _released so that a handler can rebuild the page its own button belongs
 * to.
 */
#include "game/panels/quil_panels.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

#include "engine/scene/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/panels/quil_auto_page.h"
#include "game/panels/quil_bag_page.h"
#include "game/panels/quil_character_page.h"
#include "game/panels/quil_checkin_page.h"
#include "game/panels/quil_congphap_page.h"
#include "game/panels/quil_giftcode_page.h"
#include "game/panels/quil_law_page.h"
#include "game/panels/quil_map_page.h"
#include "game/panels/quil_outside_press.h"
#include "game/panels/quil_panel_page.h"
#include "game/panels/quil_rank_page.h"
#include "game/panels/quil_shop_page.h"
#include "game/panels/quil_skills_page.h"
#include "game/panels/quil_wardrobe_page.h"
#include "game/ui/quil_style.h"

namespace {

// The keys are the kinds the constructor registers; a kind without an entry here shows an empty
// title.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> TITLES{{
    {"inventory", "HÀNH TRANG"},
    {"character", "NHÂN VẬT"},
    {"shop", "VẠN BẢO CÁC"},
    {"rank", "XẾP HẠNG"},
    {"checkin", "ĐIỂM DANH 7 NGÀY"},
    {"giftcode", "GIFTCODE"},
    {"map", "BẢN ĐỒ THẾ GIỚI — LẠC NGUYÊN GIỚI"},
    {"auto", "CÀI ĐẶT AUTO"},
    {"skin", "TRANG PHỤC"},
    {"skills", "KỸ NĂNG MÔN PHÁI"},
    {"law", "LUẬT LẠC NGUYÊN GIỚI"},
    {"congphap", "CÔNG PHÁP BỊ ĐỘNG"},
}};

constexpr eng::Color DIM_COLOR{0.03f, 0.018f, 0.008f, 0.66f};
constexpr eng::Color FRAME_BG{0.06f, 0.09f, 0.07f, 0.98f};

/** The backdrop: any mouse button or a wheel step on it closes the open page. */
class PanelDim : public eng::ColorRect {
public:
    explicit PanelDim(std::function<void()> on_press) : eng::ColorRect(DIM_COLOR, "dim"), _on_press(std::move(on_press)) {}

protected:
    bool gui_input(const eng::GuiEvent& e) override {
        auto* b = e.event.as<eng::MouseButtonEvent>();
        if ((b && b->pressed) || e.event.is<eng::MouseWheelEvent>()) _on_press();
        // Every event counts as handled, also one that closes nothing, such as a button's release.
        return true;
    }

private:
    std::function<void()> _on_press;
};

}  // namespace

QuilPanels::QuilPanels() : eng::Control("panels"), _rng(std::random_device{}()) {
    // The host spans the whole view even while closed, so it must not take presses itself.
    set_pointer_filter(eng::PointerFilter::Ignore);
    build_frame();
    // Added after build_frame so that it follows the backdrop and the frame and is the last child,
    // as its place in the input order requires.
    _outside = make_child<QuilOutsidePress>(*this);
    set_page("inventory", std::make_unique<QuilBagPage>());
    set_page("character", std::make_unique<QuilCharacterPage>());
    set_page("skin", std::make_unique<QuilWardrobePage>());
    set_page("shop", std::make_unique<QuilShopPage>());
    set_page("rank", std::make_unique<QuilRankPage>());
    set_page("checkin", std::make_unique<QuilCheckinPage>());
    set_page("giftcode", std::make_unique<QuilGiftcodePage>());
    set_page("map", std::make_unique<QuilMapPage>());
    set_page("auto", std::make_unique<QuilAutoPage>());
    set_page("skills", std::make_unique<QuilSkillsPage>());
    set_page("law", std::make_unique<QuilLawPage>());
    set_page("congphap", std::make_unique<QuilCongphapPage>());
}

QuilPanels::~QuilPanels() = default;

void QuilPanels::build_frame() {
    _dim = make_child<PanelDim>([this] { close(); });
    _dim->hide();
    _panel = QuilStyle::make_panel(*this, {{0, 0}, FRAME_SIZE}, FRAME_BG);
    _panel->set_name("panel");
    _panel->set_clip_contents(eng::Clip::On);
    _panel->hide();
    // The frame clips: a title wider than the frame is cut at its edges without a clip of its own.
    _title = QuilStyle::title(*_panel, "", TITLE_SIZE, {0, 8}, FRAME_SIZE.x);
    QuilStyle::header_rule(*_panel, {BODY_RECT.x, 56, BODY_RECT.w, 2});
    QuilStyle::button(*_panel, "✕", {FRAME_SIZE.x - 50, 10, 40, 40}, [this] { close(); }, 20);
    _body = _panel->make_child<eng::Control>("body");
    _body->set_rect(BODY_RECT);
    _body->set_clip_contents(eng::Clip::On);
    _body->set_pointer_filter(eng::PointerFilter::Ignore);
}

void QuilPanels::enter_tree() {
    eng::Control::enter_tree();
    set_anchors_preset(eng::LayoutPreset::FullRect);
    _dim->set_anchors_preset(eng::LayoutPreset::FullRect);
    // The handler captures this, so exit_tree drops the connection, and entering the tree again
    // makes a new one.
    if (eng::Gui* g = gui()) _viewport_conn = g->viewport_changed.connect([this](eng::Vec2) { _layout(); });
    _layout();
}

void QuilPanels::exit_tree() {
    _viewport_conn.disconnect();
    eng::Control::exit_tree();
}

void QuilPanels::_layout() {
    const eng::Gui* g = gui();
    const eng::Vec2 view = g ? g->viewport_size() : eng::Vec2{1280, 720};
    // The tighter side decides, and the frame is never enlarged. A 640 x 360 view gives 624 / 800
    // = 0.78 and 344 / 600 = 0.573, so the frame is drawn at 0.573.
    const float s = std::min({1.0f, (view.x - 2 * EDGE) / FRAME_SIZE.x, (view.y - 2 * EDGE) / FRAME_SIZE.y});
    // A view no larger than the two margins, 16 px, gives zero or less; full size is used then.
    const float scale = s > 0.0f ? s : 1.0f;
    _panel->set_scale({scale, scale});
    // Centred, but never nearer than EDGE to the top left, so a frame larger than the view runs
    // over on the right and at the bottom.
    _panel->set_position({std::max((view.x - FRAME_SIZE.x * scale) / 2, EDGE),
                          std::max((view.y - FRAME_SIZE.y * scale) / 2, EDGE)});
}

// ---- opening and closing --------------------------------------------------------------------

void QuilPanels::open_panel(std::string_view kind) {
    if (kind == _open_kind) {
        close();
        return;
    }
    // Only the selection is dropped; the bag's filter and sorting stay as the player left them.
    if (kind == "inventory") _selected_uid = nullptr;
    _dim->show();
    _panel->show();
    switch_to(kind);
}

void QuilPanels::switch_to(std::string_view kind) {
    if (kind == "skin") _skin_preview.reset();  // the wardrobe opens on the worn skin
    _open_kind = std::string(kind);
    // Must come before _rebuild: with the old lists forgotten, keep finds nothing to snapshot, so
    // a list of the same name on the new page does not take over the old offset.
    _keeper.reset();
    _rebuild();
}

void QuilPanels::close() {
    // The page's nodes stay in the hidden body until the next rebuild removes them.
    _open_kind.clear();
    clear_selection();
    _refresh_pending = false;
    // Otherwise the release of a press that had closed the popup would still rebuild after the
    // page was closed.
    _outside->cancel();
    _keeper.reset();
    _dim->hide();
    _panel->hide();
}

void QuilPanels::clear_selection() {
    _selected_uid = nullptr;
    // With an empty rectangle, QuilOutsidePress ignores presses until a build sets a new one.
    _item_popup_rect = {};
}

// ---- rebuilding -----------------------------------------------------------------------------

void QuilPanels::refresh() {
    if (!is_open()) return;
    if (operated()) {
        // Refreshes that arrive during one hold share this flag, so they end in a single rebuild.
        _refresh_pending = true;
        return;
    }
    _rebuild();
}

void QuilPanels::process(double) {
    // Input came first this frame: a release that ends an operation has been delivered.
    if (_refresh_pending && is_open() && !operated()) _rebuild();
}

bool QuilPanels::operated() const {
    const eng::Gui* g = gui();
    // Without a Gui there is no pointer capture to ask about, so only the lists count.
    return _keeper.lists_busy() || (g && QuilPanelKeeper::operating(g->pointer_capture(), *_body));
}

void QuilPanels::_rebuild() {
    // A rebuild from any caller shows the current fields, so it also settles a waiting refresh and
    // a waiting popup release.
    _refresh_pending = false;
    _outside->cancel();
    // Has to precede release_body, since the snapshots come from the lists still in the body. It
    // also clears the register, so the build adds only its own lists.
    _keeper.keep();
    release_body();
    _item_popup_rect = {};
    _title->set_text(std::string(title_of(_open_kind)));
    // Made before the page is built, because the builder may read it through equipped_json.
    _equipped_json = eng::Json::object();
    for (const auto& [slot, item] : equipped) {
        if (item && item->is_object() && !item->empty()) _equipped_json[slot] = *item;
    }
    // carried_field sets this during the build. If it is still false afterwards, the page no
    // longer shows the field, which then joins the released nodes.
    _keeper.field_claimed = false;
    // A kind without a builder leaves the body empty.
    if (auto it = _pages.find(_open_kind); it != _pages.end() && it->second) it->second->build(*this, *_body);
    if (eng::LineEdit* f = _keeper.field(); f && !_keeper.field_claimed) {
        _released.push_back(_body->remove_child(f));
        _keeper.set_field(nullptr);
    }
}

void QuilPanels::release_body() {
    // A page's own button may be the caller: its node leaves the tree now and is freed at the
    // end of the frame, once its handler has returned.
    eng::LineEdit* carried = _keeper.field();
    // Goes from the last child to the first, so removing one does not shift the indices still to
    // be visited.
    for (size_t i = _body->child_count(); i-- > 0;) {
        eng::Node* child = _body->child(i);
        if (child != carried) _released.push_back(_body->remove_child(child));
    }
    // Outside a tree there is no end of frame to wait for, so the nodes are freed here.
    if (!tree()) {
        _released.clear();
    } else if (!std::exchange(_release_queued, true)) {
        // Two rebuilds in one frame share this call: the second only adds its nodes to _released.
        // The lifetime check comes first because the host itself may be gone by then.
        tree()->call_deferred([this, life = lifetime()] {
            if (life.expired()) return;
            _released.clear();
            _release_queued = false;
        });
    }
}

// There is one field for the whole page, so a second call in the same build returns the same one.
eng::LineEdit* QuilPanels::carried_field(eng::Rect2 rect,
                                         const std::function<eng::LineEdit*(eng::Node&, eng::Rect2)>& make) {
    eng::LineEdit* f = _keeper.field();
    if (f) {
        // A carried field keeps what make gave it at first; only its position among the children
        // and its rectangle follow the new build.
        _body->move_child(f, _body->child_count());  // its place among the new children
        f->set_rect(rect);
    } else {
        // make has to add the field directly to the node it gets, because release_body looks for
        // it among the body's own children.
        f = make(*_body, rect);
        _keeper.set_field(f);
    }
    _keeper.field_claimed = true;
    return f;
}

void QuilPanels::set_page(std::string_view kind, std::unique_ptr<QuilPanelPage> page) {
    // Replacing a kind destroys its former builder at once; a page already shown changes only at
    // its next rebuild.
    _pages[std::string(kind)] = std::move(page);
}

std::string_view QuilPanels::title_of(std::string_view kind) {
    for (const auto& [k, title] : TITLES) {
        if (k == kind) return title;
    }
    return "";
}

const eng::Json& QuilPanels::state() const {
    // Pages can read fields without checking for a record: the map page, for example, then gets
    // level 0.
    return self_state && self_state->is_object() ? *self_state : eng::empty_object();
}

// ---- server pushes --------------------------------------------------------------------------

void QuilPanels::show_rank(std::string_view kind, const eng::Json& rows) {
    _rank_kind = std::string(kind);
    // Stored even while another page is open, so the page shows the latest rows when it is opened
    // later. Anything but an array becomes an empty list.
    rank_rows = rows.is_array() ? rows : eng::Json::array();
    refresh_if_open("rank");
}

void QuilPanels::show_checkin(int day, bool claimed, const eng::Json& rewards) {
    checkin_day = day;
    checkin_claimed = claimed;
    checkin_rewards = rewards.is_array() ? rewards : eng::Json::array();
    refresh_if_open("checkin");
}

void QuilPanels::refresh_if_open(std::string_view kind) {
    // Goes through refresh rather than _rebuild, so a push does not interrupt a control in use.
    if (_open_kind == kind) refresh();
}
