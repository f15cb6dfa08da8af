/*
 * Lays out the sword cards two to a row and turns a press on a card's button into a request
 * through the host. `build` adds the heading and the rows, and `card` reads the host's state once
 * to pick the colours, the text and the action for one sword. A sword in use gets a line of text
 * where the others get a button. Nothing here changes the state: a press just emits a choose or
 * buy message.
 */
#include "game/panels/quil_phi_kiem_cards.h"

#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/panels/quil_wardrobe_page.h"
#include "game/panels/quil_wardrobe_rules.h"
#include "game/ui/quil_style.h"

using Kind = QuilWardrobeRules::SwordAction::Kind;

namespace {

constexpr eng::Color CARD_FILL{0.2f, 0.11f, 0.055f, 0.97f};
constexpr eng::Color CARD_FILL_IN_USE{0.38f, 0.2f, 0.09f, 0.97f};
// What two cards leave of the content width, so the right card ends exactly at the list's edge.
constexpr float GAP = QuilWardrobePage::CONTENT_W - 2 * QuilPhiKiemCards::CARD.x;

}  // namespace

void QuilPhiKiemCards::build(QuilPanels& host, eng::VBoxContainer& list) {
    QuilWardrobePage::heading(list, "Phi kiếm — phẩm càng cao vệt bay càng rực");
    const auto& swords = QuilDefs::PHI_KIEM;
    for (size_t i = 0; i < swords.size(); i += 2) {
        auto* row = list.make_child<eng::Control>();
        row->set_pointer_filter(eng::PointerFilter::Ignore);
        row->set_custom_minimum_size({QuilWardrobePage::CONTENT_W, CARD.y});
        // With an odd number of swords the first bound stops the last row after one card. `j - i`
        // is 0 or 1, the column.
        for (size_t j = i; j < swords.size() && j < i + 2; ++j) {
            card(host, *row, {float(j - i) * (CARD.x + GAP), 0}, swords[j]);
        }
    }
}

void QuilPhiKiemCards::card(QuilPanels& host, eng::Node& row, eng::Vec2 at, const QuilPhiKiemDef& sword) {
    const eng::Json& s = host.state();
    const QuilWardrobeRules::SwordAction act = QuilWardrobeRules::sword_action(sword, s);
    const bool in_use = act.kind == Kind::InUse;
    const eng::Color grade = QuilDefs::grade_color(sword.grade);
    eng::Panel* card = QuilPanelKit::framed(row, {at, CARD}, in_use ? CARD_FILL_IN_USE : CARD_FILL,
                                            in_use ? grade : QuilStyle::GOLD_DIM, in_use ? 3.0f : 2.0f);
    card->set_clip_contents(eng::Clip::On);
    const std::string pic = "assets/td/mounts/pk_" + std::string(sword.id) + "_right.png";
    if (const eng::Texture t = QuilStyle::tex(pic); t.valid()) QuilStyle::texture_rect(*card, t, {10, 6, 199, 60});
    QuilPanelKit::fit_label(*QuilStyle::label(*card, std::string(sword.name.empty() ? sword.id : sword.name), 15, grade,
                                              {10, 68}, QuilStyle::Bold::Yes),
                            199, 24);
    QuilPanelKit::wrapped(*card, QuilWardrobeRules::sword_line(sword, s), {10, 94, 199, 36}, 12, QuilStyle::MUTED);
    const eng::Rect2 action{10, 134, 199, 34};
    if (in_use) {
        QuilPanelKit::wrapped(*card, act.text, action, 15, QuilStyle::HP_COL, QuilStyle::Bold::Yes, 1,
                              eng::HAlign::Center);
        return;
    }
    // `InUse` has already returned, so whatever is not `Choose` becomes a buy request, and
    // `act.enabled` below decides whether it can be pressed.
    const char* kind = act.kind == Kind::Choose ? "set_phi_kiem" : "buy_phi_kiem";
    // The callback owns a copy of the id and refers to the host, which must outlive the button.
    eng::Button* b = QuilStyle::button(*card, act.text, action, [&host, kind, id = std::string(sword.id)] {
        host.emit({{"kind", kind}, {"id", id}});
    }, 14, act.accent ? QuilStyle::Accent::Yes : QuilStyle::Accent::No);
    b->set_disabled(!act.enabled);
    b->set_tooltip(std::string(sword.desc));
}
