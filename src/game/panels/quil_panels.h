#pragma once
// QuilPanels: the full-screen host of the game's modal pages, one at a time: a dim backdrop that
// takes every press outside the frame (any button, or the wheel, closes the page), and an
// 800 x 600 frame scaled to fit the view with a title, a close button and the body the open
// page fills. The host never talks to the server: a page's request leaves as `action`.
//
// Pages are rebuilt whole from the host's fields on every change and every refresh, but a
// rebuild never loses what the player is doing:
//   - a refresh (also show_rank and show_checkin of the open page) waits while a control of the
//     body is operated (a button held, a slider or scroll bar grabbed, a list tracked or dragged)
//     and runs in the frame that ends it, after the release has been delivered;
//   - named lists keep their offset and glide across rebuilds of the page (opening a page or
//     switching pages starts them at the top);
//   - a page may carry one text field across its rebuilds: that very field stays in the body.
// The bag's popup closes on a press outside it (QuilOutsidePress).
//
// Components: QuilPanelKeeper (what survives a rebuild), QuilOutsidePress (the popup rule),
// QuilPanelKit (page helpers), QuilItemText (item texts), QuilIconCell and QuilEnhanceAura.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rng.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/core/ports.h"
#include "game/panels/quil_panel_keeper.h"

namespace eng {
class Label;
class LineEdit;
class Panel;
}  // namespace eng
class QuilOutsidePress;
class QuilPanelPage;

class QuilPanels : public eng::Control, public QuilPanelsPort {
public:
    static constexpr eng::Vec2 FRAME_SIZE{800.0f, 600.0f};
    static constexpr eng::Rect2 BODY_RECT{18.0f, 62.0f, 764.0f, 524.0f};  /**< in the frame */
    static constexpr float EDGE = 8.0f;     /**< px the frame keeps from the view's edges */
    static constexpr float TITLE_SIZE = 30.0f;

    QuilPanels();
    ~QuilPanels() override;

    // ---- the port -------------------------------------------------------------------------
    void refresh() override;
    bool is_open() const override { return !_open_kind.empty(); }
    /** Opens that page, or closes it when it is the one open. */
    void open_panel(std::string_view kind) override;
    void close() override;
    std::string rank_kind() const override { return _rank_kind; }
    void show_rank(std::string_view kind, const eng::Json& rows) override;
    void show_checkin(int day, bool claimed, const eng::Json& rewards) override;

    /** A page's request: a record keyed by "kind" (equip, sell, buy, teleport…). */
    eng::Signal<const eng::Json&> action;

    // ---- for the pages --------------------------------------------------------------------
    /** The player's state record; the empty record before the owner hands one over. */
    const eng::Json& state() const;
    /** The worn items as one record, slot -> item (empty slots left out), made at each rebuild. */
    const eng::Json& equipped_json() const { return _equipped_json; }
    void emit(const eng::Json& record) { action.emit(record); }
    /** The in-page switch to another page ("character", "skin"): built fresh, lists at the top. */
    void switch_to(std::string_view kind);
    void rebuild() { _rebuild(); }
    QuilPanelKeeper& keeper() { return _keeper; }
    /** Start phases of the enhancement auras; seeded at random (tests reseed it). */
    eng::Rng& rng() { return _rng; }
    /** The page's carried text field at rect, made by make the first time the page is built. */
    eng::LineEdit* carried_field(eng::Rect2 rect, const std::function<eng::LineEdit*(eng::Node&, eng::Rect2)>& make);
    /** Installs the builder of a kind (each page's own file registers in quil_panels.cpp). */
    void set_page(std::string_view kind, std::unique_ptr<QuilPanelPage> page);
    /** The frame's title of a kind; "" outside the twelve. */
    static std::string_view title_of(std::string_view kind);

    /** Rebuilds the open page now from the fields. */
    void _rebuild();
    /** Places the frame for the view's visible size. */
    void _layout();
    /** Clears the bag's selection and its popup rectangle (the page is not rebuilt). */
    void clear_selection();

    // ---- host state -----------------------------------------------------------------------
    std::string _open_kind;            /**< "" while closed */
    eng::Rect2 _item_popup_rect;       /**< the bag's popup in body coordinates; empty when none */

    // ---- page state, kept across openings -------------------------------------------------
    eng::Json _selected_uid;           /**< bag: the item whose popup shows, null for none */
    std::string _bag_filter = "all";   /**< bag: "all", "gear", "pill" or "item" */
    bool _bag_sorted = false;
    std::optional<std::string> _skin_preview;  /**< wardrobe: previewed skin, none = the worn one */
    std::string _shop_tab = "items";   /**< "items" or "gear" */
    int _gear_tier = -1;               /**< gear shop: -1 until chosen */
    int _gear_grade = 0;
    int _cp_slot = 0;                  /**< passive books: chosen slot */

    // ---- pushed by the server -------------------------------------------------------------
    std::string _rank_kind = "level";
    eng::Json rank_rows = eng::Json::array();
    int checkin_day = 0;
    bool checkin_claimed = false;
    eng::Json checkin_rewards = eng::Json::array();

    // ---- widgets --------------------------------------------------------------------------
    eng::Control* _dim = nullptr;      /**< the backdrop */
    eng::Panel* _panel = nullptr;      /**< the frame */
    eng::Label* _title = nullptr;
    eng::Control* _body = nullptr;     /**< the page's content area */

protected:
    void enter_tree() override;
    void exit_tree() override;
    void process(double dt) override;

private:
    void build_frame();
    bool operated() const;
    void refresh_if_open(std::string_view kind);
    void release_body();

    QuilPanelKeeper _keeper;
    QuilOutsidePress* _outside = nullptr;
    std::map<std::string, std::unique_ptr<QuilPanelPage>, std::less<>> _pages;
    eng::Json _equipped_json = eng::Json::object();
    std::vector<std::unique_ptr<eng::Node>> _released;  /**< the last page, freed at the end of the frame */
    bool _release_queued = false;
    bool _refresh_pending = false;     /**< a refresh waits for the control being operated */
    eng::Rng _rng;
    eng::Connection _viewport_conn;
};
