/*
 * Asks the player to confirm a tribulation and shows what it needs: a required pill and two
 * optional protections. The constructor builds every widget once and leaves the dialog hidden;
 * open() then refills texts, pictures and check boxes from an offer and shows it, so nothing from
 * the offer before remains. The later button hides the dialog, while the go button just emits
 * go_pressed and leaves the rest to whoever listens. use_phu() and use_dan() report the chosen
 * protections from the check boxes, which hold that state themselves.
 */
#include "game/core/quil_trib_confirm.h"

#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/quil_style.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using QS = QuilStyle;

namespace {

constexpr Color PANEL_BG{0.05f, 0.04f, 0.09f, 0.96f};
constexpr Color CHECK_DISABLED{0.55f, 0.5f, 0.44f};
constexpr float PAD = 34.0f;                       // px inside the panel's sides
// The width left between the two side pads, so texts and the rule line up with the buttons.
constexpr float INNER_W = QuilTribConfirm::PANEL_SIZE.x - 2.0f * PAD;
constexpr float ICON = 56.0f;                      // px side of an item picture
// The row positions are fixed and each picture is 56 px high: the rows cover 196 to 252, 270 to
// 326 and 350 to 406, and the advice starts at 432. A taller row or picture means moving those
// below it.
constexpr float PILL_ROW_Y = 196.0f;
constexpr float PHU_ROW_Y = 270.0f;
constexpr float DAN_ROW_Y = 350.0f;

eng::TextureRect* icon_box(eng::Control& parent, Vec2 pos) {
    return QS::texture_rect(parent, {}, {pos, {ICON, ICON}});
}

void set_icon(eng::TextureRect& box, const std::string& path) {
    // An empty path sets an empty texture, which clears the picture left by an earlier offer.
    box.set_texture(path.empty() ? eng::Texture{} : QS::tex(path));
}

/** "<name>  x<count>" */
std::string counted(std::string_view name, int n) { return std::string(name) + "  x" + std::to_string(n); }

}  // namespace

QuilTribConfirm::QuilTribConfirm() : eng::Control("trib_confirm") { _build(); }

// ---- build -----------------------------------------------------------------------------------

void QuilTribConfirm::_build() {
    set_anchors_preset(eng::LayoutPreset::FullRect);
    set_pointer_filter(eng::PointerFilter::Ignore);
    // Made before the panel so that it lies beneath it and the dialog's own buttons stay within
    // reach. The root ignores the pointer, so blocking clicks is left to this child.
    auto* backdrop = make_child<eng::ColorRect>(BACKDROP, "backdrop");
    backdrop->set_anchors_preset(eng::LayoutPreset::FullRect);  // takes every click behind the dialog

    eng::Panel* panel = QS::make_panel(*this, {{0, 0}, PANEL_SIZE}, PANEL_BG);
    panel->set_style(QS::panel_style(PANEL_BG, BORDER, 14.0f));
    panel->set_anchors_preset(eng::LayoutPreset::Center);

    _trib_title_l = QS::title(*panel, "ĐỘ KIẾP", 30.0f, {PAD, 18.0f}, INNER_W);
    QS::header_rule(*panel, {{PAD, 70.0f}, {INNER_W, 1.0f}});
    _trib_warn_l = QS::label(*panel, "", 17.0f, QS::INK, {PAD, 84.0f}, QS::Bold::No, eng::HAlign::Left, eng::Wrap::Word);
    _trib_warn_l->set_size({INNER_W, 96.0f});

    // The pill is required, so its row has no check box, but it keeps the same 60 px indent so
    // that the pictures form one column.
    _trib_pill_icon = icon_box(*panel, {PAD + 60.0f, PILL_ROW_Y});
    _trib_pill_l = QS::label(*panel, "", 19.0f, QS::INK, {PAD + 130.0f, PILL_ROW_Y + 15.0f}, QS::Bold::Yes);
    _build_protection_row(*panel, PHU_ROW_Y, _trib_phu_check, _trib_phu_icon, _trib_phu_l);
    _build_protection_row(*panel, DAN_ROW_Y, _trib_dan_check, _trib_dan_icon, _trib_dan_l);

    auto* advice = QS::label(*panel,
                             "⚠ Đầy máu, mặc trang bị tốt nhất, mang theo thuốc hồi máu.\n"
                             "Khi độ kiếp không thể di chuyển hay tấn công — chỉ uống thuốc được.",
                             15.0f, QS::MUTED, {PAD, 432.0f}, QS::Bold::No, eng::HAlign::Center, eng::Wrap::Word);
    advice->set_size({INNER_W, 48.0f});

    // Leaves 30 px under buttons that are 54 px high.
    const float btn_y = PANEL_SIZE.y - 30.0f - 54.0f;
    // Does not hide the dialog: after the signal it stays open until something else hides it. The
    // caption here is a starting value that open() sets again.
    _trib_go_btn = QS::button(*panel, "⚡ Đón Thiên Kiếp", {{PAD, btn_y}, {330.0f, 54.0f}},
                              [this] { go_pressed.emit(); }, 21.0f, QS::Accent::Yes);
    // Placed from the right edge, so it ends PAD px before the panel's side whatever the panel's
    // width.
    _trib_later_btn = QS::button(*panel, "Để sau", {{PANEL_SIZE.x - PAD - 220.0f, btn_y}, {220.0f, 54.0f}},
                                 [this] { hide(); }, 19.0f);
    hide();
}

// Hands the three widgets back through the reference parameters, so both protection rows share one
// layout while the members stay separate.
void QuilTribConfirm::_build_protection_row(eng::Control& panel, float y, eng::CheckBox*& check,
                                            eng::TextureRect*& icon, eng::Label*& text) {
    // The box is laid out at CHECK_SIDE and then scaled, so centring it beside the picture needs
    // the scaled size. A box of 40 px would sit (56 - 40) / 2 = 8 px below the top of the row.
    const float box = CHECK_SIDE * CHECK_SCALE;
    check = _trib_check(panel, {PAD, y + (ICON - box) * 0.5f});
    icon = icon_box(panel, {PAD + 60.0f, y});
    text = QS::label(panel, "", 18.0f, QS::INK, {PAD + 130.0f, y + 2.0f}, QS::Bold::No);
}

eng::CheckBox* QuilTribConfirm::_trib_check(eng::Control& parent, Vec2 pos) {
    auto* c = parent.make_child<eng::CheckBox>();
    // Keeps the box out of keyboard focus.
    c->set_focus_mode(eng::FocusMode::None);
    c->set_rect({pos, {CHECK_SIDE, CHECK_SIDE}});
    c->set_scale({CHECK_SCALE, CHECK_SCALE});
    c->set_box_colors({0.08f, 0.06f, 0.12f, 1.0f}, BORDER, QS::GOLD);
    c->set_font_color(eng::ButtonState::Normal, QS::INK);
    c->set_font_color(eng::ButtonState::Focus, QS::INK);
    c->set_font_color(eng::ButtonState::Hover, QS::GOLD);
    c->set_font_color(eng::ButtonState::Pressed, QS::GOLD);
    c->set_font_color(eng::ButtonState::Disabled, CHECK_DISABLED);
    return c;
}

// ---- open ------------------------------------------------------------------------------------

void QuilTribConfirm::open(const QuilTribOffer& offer) {
    const QuilTribulationInfo& info = offer.info;
    _trib_title_l->set_text("ĐỘ KIẾP — " + info.realm + " → " + info.next_realm);
    // The text always says ten bolts, whatever the server later sends.
    _trib_warn_l->set_text("Mười đạo thiên lôi sẽ giáng xuống thân ngươi. Trụ vững cả 10 đạo để bước vào " +
                           info.next_realm + "; thất bại mất 30% tu vi viên mãn (" + info.pill_name +
                           " được giữ lại).");
    set_icon(*_trib_pill_icon, offer.pill_icon);
    _trib_pill_l->set_text(counted(info.pill_name, offer.pills) + "   (bắt buộc)");
    // Without a pill the count turns to the danger colour, and further down the go button is
    // disabled and names what is missing. The tests use the same limit and have to stay in step.
    _trib_pill_l->set_color(offer.pills <= 0 ? QS::DANGER : QS::INK);

    set_icon(*_trib_phu_icon, offer.phu_icon);
    _fill_protection(*_trib_phu_check, *_trib_phu_l, offer.talismans, counted("Độ Kiếp Phù", offer.talismans),
                     "Tự đỡ 1 đạo lôi chí mạng (tối đa 1 lá)");
    set_icon(*_trib_dan_icon, offer.dan_icon);
    // The count comes from offer.insurance and the name from the offer's info, unlike the talisman
    // row, whose name is fixed text.
    _fill_protection(*_trib_dan_check, *_trib_dan_l, offer.insurance, counted(info.dan_name, offer.insurance),
                     "Bảo hiểm không rớt tu vi (tiêu hao khi bắt đầu)");

    _trib_go_btn->set_disabled(offer.pills <= 0);
    _trib_go_btn->set_text(offer.pills > 0 ? "⚡ Đón Thiên Kiếp" : "Thiếu " + info.pill_name);
    show();
    // Moves the dialog to the end of its parent's children so that it is drawn above its siblings,
    // including those added since it was built. Without a parent there is nothing to reorder.
    if (eng::Node* up = parent()) up->move_child(this, up->child_count() - 1);
}

// Sets one protection row from the number held. A held item is ticked in advance, so the player
// opts out rather than in, and a tick removed earlier comes back at the next open(). With none
// held the box is cleared and disabled and the text muted.
void QuilTribConfirm::_fill_protection(eng::CheckBox& check, eng::Label& text, int held, std::string first_line,
                                       std::string_view second_line) {
    text.set_text(std::move(first_line) + "\n" + std::string(second_line));
    text.set_color(held > 0 ? QS::INK : QS::MUTED);
    check.set_disabled(held <= 0);
    check.set_pressed_silently(held > 0);
}

// A protection counts only while its box is both ticked and enabled, so a disabled box answers no
// whatever its tick says. The answers reflect the box at the moment of the call, and the next
// open() resets them.
bool QuilTribConfirm::use_phu() const { return _trib_phu_check->is_pressed() && !_trib_phu_check->disabled(); }
bool QuilTribConfirm::use_dan() const { return _trib_dan_check->is_pressed() && !_trib_dan_check->disabled(); }
