/*
 * Builds the card for one selected item in body coordinates, filling it from two ends. The texts
 * flow downwards and hand back the y where they stopped, while the action buttons sit at fixed
 * places at the bottom. That returned y decides whether the comparison with the worn piece still
 * fits. Requests are put together while the card is built and copied into the button handlers, so
 * a press does not read the item again.
 */
#include "game/panels/quil_bag_popup.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_bag_rules.h"
#include "game/panels/quil_enhance_aura.h"
#include "game/panels/quil_item_text.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

using eng::Json;
using Accent = QuilStyle::Accent;

namespace {

constexpr eng::Color CARD_BG{0.1f, 0.065f, 0.035f, 0.98f};
constexpr eng::Color REACHED{0.65f, 0.95f, 0.75f};
constexpr eng::Rect2 FRAME{16, 16, 72, 72};
constexpr float LEFT = 16.0f;
constexpr float WIDTH = 276.0f;
// Stacked tight at the bottom, so the texts above keep as much room as the card allows.
constexpr eng::Rect2 SELL{LEFT, 436, WIDTH, 28};
// The rows stand 4 px apart: this one spans 404 to 432, SELL starts at 436, and ENHANCE ends at
// 400. FULLY_ENHANCED ends at 400 too, since it takes the place of the enhance button.
constexpr eng::Rect2 MAIN_ACTION{LEFT, 404, WIDTH, 28};
constexpr eng::Rect2 ENHANCE{LEFT, 358, WIDTH, 42};
constexpr eng::Rect2 FULLY_ENHANCED{LEFT, 376, WIDTH, 24};
constexpr float ACTION_FONT = 15.0f;
constexpr const char* ELEMENT_PILL = "nghich_ngu_hanh_dan";

/** A wrapped line of the popup at y, up to two lines. */
eng::Label* line(eng::Node& card, std::string text, float y, float size, eng::Color color,
                 QuilStyle::Bold bold = QuilStyle::Bold::No) {
    eng::Label* l = QuilStyle::label(card, std::move(text), size, color, {LEFT, y}, bold, eng::HAlign::Left,
                                     eng::Wrap::Word);
    l->set_max_lines(2);
    l->set_size({WIDTH, 0});
    return l;
}

eng::Label* centred(eng::Node& card, std::string text, eng::Rect2 r, float size, eng::Color color,
                    QuilStyle::Bold bold = QuilStyle::Bold::Yes) {
    eng::Label* l = QuilStyle::label(card, std::move(text), size, color, r.position(), bold, eng::HAlign::Center);
    l->set_size(r.size());
    return l;
}

// The format must use %lld, because both numbers are passed as long long; a format with a single
// placeholder ignores b. Text beyond 159 bytes is cut off, and accented letters and symbols take
// several bytes each.
std::string format(const char* fmt, long long a, long long b = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

Json request(const char* kind, const Json& item) { return {{"kind", kind}, {"uid", eng::read_any(item, "uid")}}; }

}  // namespace

void QuilBagPopup::build(QuilPanels& host, eng::Control& body, const Json& item) {
    auto* shade = body.make_child<eng::ColorRect>(SHADE);
    shade->set_rect({{0, 0}, QuilPanels::BODY_RECT.size()});
    shade->set_pointer_filter(eng::PointerFilter::Ignore);  // the grid and tabs beneath stay usable
    eng::Panel* card = QuilPanelKit::card(body, RECT, CARD_BG);
    host._item_popup_rect = RECT;
    QuilStyle::button(*card, "✕", {RECT.w - 46, 8, 38, 38}, [&host] {
        // Clearing the uid is what closes the popup: the rebuild then finds no item and does not
        // create the card.
        host._selected_uid = nullptr;
        host.rebuild();
    }, 18);
    icon_frame(host, *card, item);
    eng::Label* title = QuilStyle::label(*card, QuilItemText::label(item), 17,
                                         QuilDefs::grade_color(QuilItemText::grade(item)), {98, 20},
                                         QuilStyle::Bold::Yes, eng::HAlign::Left, eng::Wrap::Word);
    title->set_max_lines(2);
    // Leaves 308 - 98 - 50 = 160 px, so the title ends at x 258, 4 px before the close button at
    // 262.
    title->set_size({RECT.w - 98 - 50, 0});
    const float end = texts(host, *card, item);
    // The comparison is dropped, not squeezed in, once the texts have reached COMPARE_LIMIT. It is
    // also left out when there is nothing to compare, which compare_text signals with an empty
    // string.
    if (const std::string diff = QuilBagRules::compare_text(item, host.equipped);
        !diff.empty() && end < QuilBagRules::COMPARE_LIMIT) {
        line(*card, diff, end, 13, QuilStyle::INK);
    }
    actions(host, *card, item);
}

void QuilBagPopup::icon_frame(QuilPanels& host, eng::Node& card, const Json& item) {
    const int e = QuilItemText::enhance(item);
    const int aura = QuilDefs::enhance_aura_tier(e);
    const int grade = QuilItemText::grade(item);
    // An aura's colour takes precedence over the grade's, and is reused below for the shadow and
    // the animated ring.
    const eng::Color border = aura > 0 ? QuilDefs::enhance_aura_color(e) : QuilDefs::grade_color(grade);
    eng::StyleBox box = eng::StyleBox::flat({0.2f, 0.11f, 0.055f, 0.97f});
    // The border is 3 px from grade 3 upwards or with any aura, otherwise 2 px. The shadow grows
    // with the tier: 12 for tier 1, 16 for tier 2.
    box.set_border(grade >= 3 || aura > 0 ? 3.0f : 2.0f, border).set_radius(10.0f);
    if (aura > 0) box.set_shadow(border.with_alpha(0.6f), 8.0f + 4.0f * float(aura));
    auto* frame = card.make_child<eng::Panel>(box, "icon_frame");
    frame->set_rect(FRAME);
    frame->set_pointer_filter(eng::PointerFilter::Ignore);
    if (const eng::Texture icon = QuilItemText::icon(item); icon.valid()) {
        // Fitted whole inside the frame: no clip of its own, which would split the card's batch.
        auto* pic = frame->make_child<eng::TextureRect>(eng::TextureRegion{icon, {}});
        pic->set_pointer_filter(eng::PointerFilter::Ignore);
        pic->set_rect({8, 8, FRAME.w - 16, FRAME.h - 16});
    }
    if (aura > 0) {
        auto* a = frame->make_child<QuilEnhanceAura>(aura, border, QuilDefs::enhance_aura_rings(e),
                                                     QuilDefs::enhance_aura_points(e), 10.0f, host.rng().uniform01());
        a->set_rect({{0, 0}, FRAME.size()});
    }
}

float QuilBagPopup::texts(QuilPanels& host, eng::Node& card, const Json& item) {
    const int e = QuilItemText::enhance(item);
    std::string aura_line;
    if (QuilDefs::enhance_aura_tier(e) > 0) {
        aura_line = "✦ " + std::string(QuilDefs::enhance_aura_name(e)) +
                    format(" · %lld vòng viền · %lld điểm sáng chạy quanh viền", QuilDefs::enhance_aura_rings(e),
                           QuilDefs::enhance_aura_points(e));
    }
    // The texts and colours are parallel arrays paired by index, so a new detail line needs an
    // entry at the same position in both.
    const std::string details[] = {QuilItemText::subtitle(item), aura_line, QuilItemText::stats_text(item),
                                   QuilItemText::req_text(item, eng::read_int(host.state(), "level", 0))};
    const eng::Color colors[] = {QuilStyle::MUTED, QuilDefs::enhance_aura_color(e), QuilStyle::INK, QuilStyle::MUTED};
    float y = QuilBagRules::DETAIL_TOP;
    for (size_t i = 0; i < std::size(details); ++i) {
        // An empty text takes no height, so the lines after it move up. That is how an item
        // without an aura leaves no gap.
        if (details[i].empty()) continue;
        line(card, details[i], y, 13, colors[i]);
        // The step comes from the character count, not from the label's measured height, so the
        // thresholds in detail_advance must suit this font size and WIDTH.
        y += QuilBagRules::detail_advance(details[i]);
    }
    const std::vector<QuilMilestoneLine> milestones = QuilDefs::linh_van_lines(item);
    // An item without milestone lines ends its texts here, so the set resonance below is shown
    // just for items that have them.
    if (milestones.empty()) return y;
    line(card, "✦ Linh văn pháp bảo", y, 13, QuilStyle::GOLD, QuilStyle::Bold::Yes);
    y += QuilBagRules::MILESTONE_HEADING;
    for (const QuilMilestoneLine& m : milestones) {
        const std::string text = std::string(m.unlocked ? "✓" : "·") + format(" +%lld: ", m.moc) + m.text;
        line(card, text, y, 12, m.unlocked ? REACHED : QuilStyle::MUTED,
             m.unlocked ? QuilStyle::Bold::Yes : QuilStyle::Bold::No);
        // Measured on the finished text, mark and level prefix included, because that is what
        // wraps.
        y += QuilBagRules::milestone_advance(text);
    }
    const QuilSetResonance set = QuilDefs::set_resonance(host.equipped_json());
    // A set is mentioned from two pieces on. Its bonus is added only when a threshold is active;
    // until then the line gives just the piece count.
    if (set.count < 2) return y;
    std::string text = "Cộng hưởng bộ " + eng::read_str(QuilDefs::tier_def(set.tier), "setName") +
                       format(": %lld món", set.count);
    if (set.active > 0) text += format(" · mốc %lld: ", set.active) + QuilItemText::bonus_text(set.bonus);
    line(card, text, y, 12, QuilStyle::GOLD);
    return y + QuilBagRules::RESONANCE_LINE;
}

void QuilBagPopup::actions(QuilPanels& host, eng::Node& card, const Json& item) {
    QuilStyle::button(card, "Bán", SELL, [&host, r = request("sell", item)] { host.emit(r); }, ACTION_FONT);
    const bool gear = QuilItemText::is_gear(item);
    // Decided by uid against the worn slots. The chain below yields at most one kind of main
    // action, and its order matters: the element pill is tested before the general consumable
    // case, which could otherwise give it a plain use button without an element.
    const bool worn = QuilBagRules::is_worn(host.equipped, eng::read_any(item, "uid"));
    if (gear && !worn) {
        QuilStyle::button(card, "Trang bị pháp bảo", MAIN_ACTION, [&host, r = request("equip", item)] { host.emit(r); },
                          ACTION_FONT, Accent::Yes);
    } else if (worn) {
        // Taking a piece off is addressed by slot, unlike the other requests, which carry the uid.
        const Json r{{"kind", "unequip"}, {"slot", eng::read_str(item, "slot")}};
        QuilStyle::button(card, "Tháo pháp bảo", MAIN_ACTION, [&host, r] { host.emit(r); }, ACTION_FONT);
    } else if (eng::read_str(item, "def") == ELEMENT_PILL) {
        // This caption at y 384 lies within the area of the enhance button. They do not meet,
        // because gear has already been caught by one of the two branches above.
        QuilStyle::label(card, "Đổi hệ thành:", 13, QuilStyle::MUTED, {LEFT, MAIN_ACTION.y - 20});
        // Five 52 px buttons, 56 px apart: the first starts at x 16 and the last at 240, ending at
        // 292, the right edge of the column. Each handler holds its own copy of the request with
        // its element number.
        for (int el = 1; el <= 5; ++el) {
            Json r = request("use_item", item);
            r["element"] = el;
            QuilStyle::button(card, std::string(QuilDefs::element_name(el)),
                              {LEFT + float(el - 1) * 56, MAIN_ACTION.y, 52, MAIN_ACTION.h},
                              [&host, r] { host.emit(r); }, 14, Accent::Yes);
        }
    } else if (QuilItemText::is_consumable(item)) {
        QuilStyle::button(card, "Sử dụng", MAIN_ACTION, [&host, r = request("use_item", item)] { host.emit(r); },
                          ACTION_FONT, Accent::Yes);
    }
    if (gear) enhance_block(host, card, item);
}

void QuilBagPopup::enhance_block(QuilPanels& host, eng::Node& card, const Json& item) {
    // At the top level a caption replaces the button, so no enhance request can be sent from here.
    if (QuilItemText::enhance(item) >= QuilDefs::ENHANCE_MAX) {
        centred(card, "Linh văn viên mãn +15 ✦", FULLY_ENHANCED, 15, QuilStyle::GOLD);
        return;
    }
    // One button under three centred lines: the toolkit's button draws a single line.
    QuilStyle::button(card, "", ENHANCE, [&host, r = request("enhance", item)] { host.emit(r); })->set_name("enhance");
    const QuilBagRules::EnhanceLines l = QuilBagRules::enhance_lines(item, host.items);
    // The labels are added after the button so that they lie over it. They start 1, 15 and 28 px
    // down, and the last one ends at 41 of the button's 42 px.
    centred(card, l.chance, {ENHANCE.x, ENHANCE.y + 1, ENHANCE.w, 15}, 12, QuilStyle::GOLD);
    centred(card, l.cost, {ENHANCE.x, ENHANCE.y + 15, ENHANCE.w, 13}, 11, QuilStyle::INK, QuilStyle::Bold::No);
    centred(card, l.risk, {ENHANCE.x, ENHANCE.y + 28, ENHANCE.w, 13}, 11, QuilStyle::MUTED, QuilStyle::Bold::No);
}
