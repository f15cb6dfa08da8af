/*
 * Builds the wardrobe: a preview card with the large figure and the mount controls, and a
 * scrolling list of outfits and flying swords. The outfit being looked at lives in the host's
 * `_skin_preview`, apart from the one being worn, which comes from the state. Picking an outfit
 * card changes just the preview and rebuilds the page. Wearing it, changing mounts and switching
 * the mount preview are requests emitted through the host, and the page keeps drawing what the
 * state says.
 */
#include "game/panels/quil_wardrobe_page.h"

#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/panels/quil_phi_kiem_cards.h"
#include "game/panels/quil_wardrobe_rules.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world_looks.h"

using eng::Json;
using Accent = QuilStyle::Accent;
using Bold = QuilStyle::Bold;
using Rules = QuilWardrobeRules;

namespace {

constexpr eng::Color LOCKED_TINT{0.55f, 0.5f, 0.62f};
constexpr eng::Color LOCKED_CARD_TINT{0.5f, 0.46f, 0.58f};
constexpr eng::Color CARD_FILL{0.2f, 0.11f, 0.055f, 0.97f};
constexpr eng::Color CARD_FILL_CHOSEN{0.38f, 0.2f, 0.09f, 0.97f};
// Places both the figure and the locked label across it, so moving it moves the two together.
constexpr eng::Rect2 FIGURE{45, 36, 200, 210};
constexpr const char* PREVIEW_TIP = "Xem trước tọa kỵ chưa mở khóa (chỉ tài khoản demo/test)";

// The large preview and the small cards both take their figure from here, so a skin is drawn for
// the same sect, gender and branch in both.
eng::TextureRegion figure_of(const Json& s, std::string_view skin) {
    return QuilWorldLooks::char_tex(eng::read_int(s, "sect", 0), eng::read_str(s, "gender", "m"), -1, skin,
                                    eng::read_int(s, "branch", 0));
}

std::string skin_desc(std::string_view skin) {
    // The empty id stands for the default outfit, which takes its description from a constant and
    // not from a skin record.
    if (skin.empty()) return std::string(QuilDefs::SKIN_DEFAULT_DESC);
    return std::string(QuilDefs::skin_def(skin).desc);
}

/** The VIP glow behind the figure: a panel in the outfit's colour, its title and four sparkles. */
void vip_glow(eng::Node& card, eng::Color col) {
    QuilPanelKit::framed(card, {10, 8, 270, 244}, col.with_alpha(0.16f), col.with_alpha(0.85f), 2);
    QuilStyle::label(card, "✦ VIP ✦", 16, col.lightened(0.25f), {10, 12}, Bold::Yes, eng::HAlign::Center)
        ->set_size({270, 24});
    for (eng::Vec2 at : {eng::Vec2{28, 64}, eng::Vec2{244, 64}, eng::Vec2{28, 210}, eng::Vec2{244, 210}}) {
        QuilStyle::label(card, "✦", 18, col, at, Bold::Yes);
    }
}

// An empty mount id is the request to dismount.
void emit_mount(QuilPanels& host, std::string_view mount) { host.emit({{"kind", "set_mount"}, {"mount", mount}}); }

}  // namespace

void QuilWardrobePage::build(QuilPanels& host, eng::Control& body) {
    // The resolved id is written back to the host, so the next rebuild starts from it. The card
    // and all three outfit sections get this same value and agree on what is chosen.
    const std::string preview = Rules::preview_of(host._skin_preview, host.state());
    host._skin_preview = preview;
    preview_card(host, body, preview);
    eng::VBoxContainer* list = QuilPanelKit::vscroll(host, body, LIST, CONTENT_W, "wardrobe");
    // These hold views of the ids in the `QuilDefs` tables, not copies; whatever must last beyond
    // this call, such as a button's callback, makes its own string.
    std::vector<std::string_view> vip, sect;
    for (const QuilSkinDef& s : QuilDefs::VIP_SKINS) vip.push_back(s.id);
    for (const QuilSkinDef& s : QuilDefs::SECT_SKINS) sect.push_back(s.id);
    outfit_section(host, *list, "✦ Trang phục VIP — hào quang quanh thân", vip, preview);
    // A section with a single card, whose skin id is the empty string.
    outfit_section(host, *list, "Mặc định", {""}, preview);
    outfit_section(host, *list, "Trang phục môn phái", sect, preview);
    QuilPhiKiemCards::build(host, *list);
}

void QuilWardrobePage::preview_card(QuilPanels& host, eng::Control& body, const std::string& p) {
    const Json& s = host.state();
    eng::Panel* card = QuilPanelKit::card(body, PREVIEW_CARD);
    // The glow is added before the figure, because it has to lie behind it.
    if (QuilDefs::is_vip_skin(p)) vip_glow(*card, Rules::skin_color(p));
    const bool locked = QuilDefs::is_glam_skin(p);
    QuilPanelKit::figure(*card, figure_of(s, p), FIGURE, locked ? LOCKED_TINT : eng::Color{1, 1, 1, 1});
    if (locked) {
        // At 36 + 90 = 126 the label crosses the middle part of the figure, which spans 36 to 246.
        QuilStyle::label(*card, "CHƯA MỞ", 24, Rules::LOCK_COLOR, {FIGURE.x, FIGURE.y + 90}, Bold::Yes,
                         eng::HAlign::Center)
            ->set_size({FIGURE.w, 32});
    }
    QuilPanelKit::wrapped(*card, QuilDefs::skin_name(p), {12, 254, 266, 46}, 17, QuilStyle::GOLD, Bold::Yes);
    QuilPanelKit::wrapped(*card, skin_desc(p), {12, 300, 266, 36}, 12, QuilStyle::MUTED);
    const std::string reason =
        Rules::skin_lock_reason(p, eng::read_str(s, "gender", "m"), eng::read_int(s, "sect", 0));
    // One of three things fills the space above the rule at 384. The worn outfit is tested first,
    // so it shows its check mark even if a lock reason exists; next comes the reason; the button
    // appears when neither applies.
    if (p == Rules::current_skin(s)) {
        QuilPanelKit::wrapped(*card, "✓ Đang mặc trang phục này", {12, 344, 266, 24}, 15, QuilStyle::HP_COL, Bold::Yes,
                              1);
    } else if (!reason.empty()) {
        QuilPanelKit::wrapped(*card, reason, {12, 340, 266, 38}, 13, Rules::LOCK_COLOR, Bold::Yes);
    } else {
        QuilStyle::button(*card, "Mặc trang phục này", {12, 340, 266, 36},
                          [&host, p] { host.emit({{"kind", "set_skin"}, {"skin", p}}); }, 16, Accent::Yes);
    }
    mount_controls(host, *card);
}

void QuilWardrobePage::mount_controls(QuilPanels& host, eng::Node& card) {
    const Json& s = host.state();
    const std::string current = QuilWorldLooks::mount_of(s);
    const bool preview_on = eng::read_bool(s, "mountPreview");
    QuilStyle::header_rule(card, {12, 384, 266, 2});
    QuilPanelKit::fit_label(*QuilStyle::label(card, "Tọa kỵ: " + QuilDefs::mount_name(current), 15, QuilStyle::INK,
                                              {12, 390}, Bold::Yes),
                            266, 24);
    // There is one button per mount plus one to dismount, with a gap after each mount. With four
    // mounts, for example, w = (266 - 40) / 5 = 45.2, and five buttons with four gaps fill 266
    // again.
    const float w = (266.0f - 10.0f * float(QuilDefs::MOUNTS.size())) / float(QuilDefs::MOUNTS.size() + 1);
    float x = 12;
    for (const QuilMountDef& m : QuilDefs::MOUNTS) {
        // The mount preview in the state is passed in with level and story progress, so the answer
        // can depend on all three.
        const bool open = QuilDefs::mount_unlocked(m.id, eng::read_int(s, "level", 0), eng::read_int(s, "story", 0),
                                                   preview_on ? QuilMountPreview::On : QuilMountPreview::Off);
        // A locked mount shows its unlock level in place of its name and is disabled below. An
        // open one without a short label shows its id.
        const std::string text = open ? std::string(m.short_label.empty() ? m.id : m.short_label)
                                      : "Lv" + std::to_string(m.unlock);
        eng::Button* b = QuilStyle::button(card, text, {x, 418, w, 36}, [&host, id = std::string(m.id)] {
            emit_mount(host, id);
        }, 15, current == m.id ? Accent::Yes : Accent::No);
        b->set_disabled(!open);
        b->set_tooltip(std::string(m.desc));
        x += w + 10;
    }
    // The loop leaves `x` at the next free column, which is the last of the computed widths.
    QuilStyle::button(card, "Xuống tọa kỵ", {x, 418, w, 36}, [&host] { emit_mount(host, ""); }, 15);
    eng::Button* toggle =
        QuilStyle::button(card, preview_on ? "Xem trước: BẬT" : "Xem trước: TẮT", {12, 464, 266, 36},
                          [&host, preview_on] { host.emit({{"kind", "mount_preview"}, {"on", !preview_on}}); }, 15,
                          preview_on ? Accent::Yes : Accent::No);
    toggle->set_tooltip(PREVIEW_TIP);
}

// Also used by `QuilPhiKiemCards::build`, which gives the sword section the same heading as the
// outfits.
void QuilWardrobePage::heading(eng::VBoxContainer& list, std::string text) {
    eng::Label* l = QuilStyle::label(list, std::move(text), 16, QuilStyle::GOLD, {}, Bold::Yes);
    QuilPanelKit::fit_label(*l, CONTENT_W, 28);
    l->set_custom_minimum_size({CONTENT_W, 28});
}

void QuilWardrobePage::outfit_section(QuilPanels& host, eng::VBoxContainer& list, std::string title,
                                      const std::vector<std::string_view>& skins, const std::string& preview) {
    heading(list, std::move(title));
    // Three to a row: seven skins make rows of 3, 3 and 1. The row itself is a bare frame that
    // ignores the pointer and reserves the height of one card, since the cards are placed inside
    // it by hand.
    for (size_t i = 0; i < skins.size(); i += 3) {
        auto* row = list.make_child<eng::Control>();
        row->set_pointer_filter(eng::PointerFilter::Ignore);
        row->set_custom_minimum_size({CONTENT_W, OUTFIT_CARD.y});
        for (size_t j = i; j < skins.size() && j < i + 3; ++j) {
            outfit_card(host, *row, {float(j - i) * (OUTFIT_CARD.x + CARD_GAP), 0}, skins[j], preview);
        }
    }
}

void QuilWardrobePage::outfit_card(QuilPanels& host, eng::Node& row, eng::Vec2 at, std::string_view skin,
                                   const std::string& preview) {
    const Json& s = host.state();
    // "Chosen" means shown in the preview, not worn; what is worn reaches the card through the
    // badge.
    const bool chosen = skin == preview;
    const bool vip = QuilDefs::is_vip_skin(skin);
    const eng::Color col = Rules::skin_color(skin);
    // A VIP outfit keeps its own colour whether chosen or not, so the choice shows in a stronger
    // fill, 0.3 against 0.16, and a thicker border. Other outfits switch between the two fixed
    // fills.
    const eng::Color fill = vip ? col.with_alpha(chosen ? 0.3f : 0.16f) : chosen ? CARD_FILL_CHOSEN : CARD_FILL;
    const eng::Color border = vip ? col : chosen ? QuilStyle::GOLD : QuilStyle::GOLD_DIM;
    eng::Panel* card = QuilPanelKit::framed(row, {at, OUTFIT_CARD}, fill, border, chosen ? 3.0f : 2.0f);
    card->set_clip_contents(eng::Clip::On);
    const bool locked = QuilDefs::is_glam_skin(skin);
    QuilPanelKit::figure(*card, figure_of(s, skin), {22, 8, 100, 112}, locked ? LOCKED_CARD_TINT : eng::Color{1, 1, 1, 1});
    QuilPanelKit::wrapped(*card, QuilDefs::skin_name(skin), {6, 124, 132, 40}, 14, chosen ? QuilStyle::GOLD : QuilStyle::INK, Bold::Yes, 2,
                          eng::HAlign::Center);
    const Rules::Badge badge = Rules::outfit_badge(skin, Rules::current_skin(s), eng::read_int(s, "sect", 0));
    // An empty badge text means there is nothing to say, and no label is made.
    if (!badge.text.empty()) {
        QuilPanelKit::wrapped(*card, badge.text, {6, 168, 132, 22}, 12, badge.color, Bold::Yes, 1, eng::HAlign::Center);
    }
    // The button has no text, covers the whole card and is added last, over the finished picture
    // and labels. A press stores the id and rebuilds without sending anything, so a locked outfit
    // can be previewed too.
    eng::Button* pick = QuilStyle::button(*card, "", {{0, 0}, OUTFIT_CARD}, [&host, id = std::string(skin)] {
        host._skin_preview = id;
        host.rebuild();
    });
    pick->set_flat(true);
}
