// The login screen over the shared account-screen background: the title, the framed form with
// its fields and actions, and the status line that shares its place with the server field.
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/core/quil_main.h"
#include "game/ui/quil_style.h"

namespace {

using eng::Color;
using eng::Rect2;
using S = QuilStyle;

// Builds the login screen once from fixed pixel layouts and leaves it hidden until it is shown.
// _build_login makes the background, titles and framed panel, then lets two helpers fill the panel
// with fields and buttons. Pressing Enter in the password field or clicking a button leads to
// _submit_auth, which reads the form back through the small getters at the end. The status line
// and the server field occupy the same place, so one is hidden whenever the other is shown.
constexpr Rect2 SCREEN{0, 0, 1280, 720};
// Centred across the screen, (1280 - 500) / 2 = 390, and it ends at 146 + 562 = 708, just inside
// the 720 px height. Positions of the form's controls are relative to this panel.
constexpr Rect2 FORM_PANEL{390, 146, 500, 562};
// Centres the 400 px fields in the 500 px panel, so it has to change together with FIELD_W or the
// panel's width.
constexpr float FIELD_X = 50.0f;
constexpr float FIELD_W = 400.0f;
constexpr float FIELD_H = 46.0f;
constexpr Color WARM_GOLD{1.0f, 0.84f, 0.5f};
constexpr Color DARK_SHADOW{0.1f, 0.05f, 0.02f, 0.9f};
constexpr std::string_view MOTTO = "Tu tiên giữa biển mây — một kiếm, một đạo, một đời.";

eng::ColorRect* veil(eng::Control& parent, Color c) {
    auto* r = parent.make_child<eng::ColorRect>(c);
    // The veil covers its whole parent, so it must let the pointer through to what lies beneath.
    r->set_pointer_filter(eng::PointerFilter::Ignore);
    // Takes the parent's size at this moment; the parent needs its rect before the call, and a
    // later resize is not followed.
    r->set_rect({{0, 0}, parent.size()});
    return r;
}

/** The gold double border with a diamond in each corner, over the panel's edge. */
void gold_frame(eng::Control& panel) {
    const eng::Vec2 size = panel.size();
    struct Line {
        float inset, width;  /**< px */
    };
    // For the 500 x 562 form the outer line is 488 x 550 at (6, 6) and the inner one 478 x 540 at
    // (11, 11).
    for (Line l : {Line{6, 2}, Line{11, 1}}) {
        auto* line = panel.make_child<eng::Panel>(eng::StyleBox::flat({0, 0, 0, 0}).set_border(l.width, S::GOLD));
        line->set_pointer_filter(eng::PointerFilter::Ignore);
        line->set_rect({l.inset, l.inset, size.x - 2 * l.inset, size.y - 2 * l.inset});
    }
    for (eng::Vec2 at : {eng::Vec2{0, 0}, {size.x - 18, 0}, {0, size.y - 26}, {size.x - 18, size.y - 26}}) {
        S::label(panel, "◆", 16, S::GOLD, at + eng::Vec2{2, 0});
    }
}

eng::Label* caption(eng::Control& parent, std::string text, float y) {
    return S::label(parent, std::move(text), 14, S::MUTED, {FIELD_X + 2, y}, S::Bold::Yes);
}

}  // namespace

void QuilMain::_build_login() {
    _login_screen = ui_layer->make_child<eng::Control>("login_screen");
    // Set before any child is made, because the veil copies this size.
    _login_screen->set_rect(SCREEN);
    _screen_bg(*_login_screen);
    veil(*_login_screen, {0.005f, 0.075f, 0.09f, 0.2f});

    eng::Label* name = S::title(*_login_screen, "Quillmere", 76, {0, 14}, SCREEN.w);
    name->set_color(WARM_GOLD);
    name->set_shadow(DARK_SHADOW, {3, 3});
    eng::Label* motto = S::title(*_login_screen, std::string(MOTTO), 21, {0, 106}, SCREEN.w);
    motto->set_color({1.0f, 0.92f, 0.72f});

    eng::Panel* panel = S::make_panel(*_login_screen, FORM_PANEL, {0.07f, 0.045f, 0.03f, 0.86f});
    gold_frame(*panel);
    const eng::Texture logo = S::tex("assets/logo.png");
    // A logo that cannot be loaded is left out, and the rest of the form keeps its place.
    if (logo.valid()) S::texture_rect(*panel, logo, {200, 18, 100, 62});
    S::title(*panel, "Đăng nhập", 30, {0, 80}, FORM_PANEL.w);
    S::header_rule(*panel, {150, 128, 200, 2});
    _build_login_form(*panel);
    _build_login_actions(*panel);

    // Starts at x 1064 and is 200 px wide, so the right-aligned text ends 16 px from the screen's
    // edge.
    S::label(*_login_screen, "Phiên bản 2.44", 14, S::MUTED, {SCREEN.w - 216, SCREEN.h - 30}, S::Bold::No,
             eng::HAlign::Right)
        ->set_size({200, 22});
    _login_screen->hide();
}

void QuilMain::_build_login_form(eng::Control& panel) {
    using Sys = S::SystemKeyboardOnly;
    caption(panel, "TÊN TÀI KHOẢN", 142);
    _user_edit = S::line_edit(panel, "Nhập tên tài khoản", {FIELD_X, 164, FIELD_W, FIELD_H}, S::Secret::No, Sys::Yes);
    // The saved name is copied in once, so the settings must be loaded before the form is built.
    _user_edit->set_text(_username);
    caption(panel, "MẬT KHẨU", 220);
    _pass_edit = S::line_edit(panel, "Nhập mật khẩu", {FIELD_X, 242, FIELD_W, FIELD_H}, S::Secret::Yes, Sys::Yes);
    // The password is filled in only if the player chose to have it remembered.
    if (_remember_password) _pass_edit->set_text(_password);
    // Sits inside the password field: it spans x 380 to 444 and y 248 to 282, leaving 6 px to the
    // field's right, top and bottom edges.
    _pass_reveal = S::button(panel, "Hiện", {FIELD_X + FIELD_W - 70, 248, 64, 34}, [this] { _toggle_password_shown(); },
                             15);
    // Enter in the name field only moves on to the password; Enter there submits a login, never a
    // registration.
    _user_edit->text_submitted.connect_forever([this](const std::string&) { _pass_edit->grab_focus(); });
    _pass_edit->text_submitted.connect_forever([this](const std::string&) { _submit_auth("login"); });
}

void QuilMain::_build_login_actions(eng::Control& panel) {
    _remember_check = panel.make_child<eng::CheckBox>("Nhớ mật khẩu");
    _remember_check->set_font(S::REGULAR_ROLE, 17);
    _remember_check->set_font_color(eng::ButtonState::Normal, S::INK);
    _remember_check->set_font_color(eng::ButtonState::Hover, S::GOLD);
    _remember_check->set_font_color(eng::ButtonState::Pressed, S::INK);
    _remember_check->set_box_colors({0.08f, 0.045f, 0.025f, 0.97f}, S::GOLD_DIM, S::GOLD);
    _remember_check->set_focus_mode(eng::FocusMode::None);
    _remember_check->set_pressed_silently(_remember_password);
    _remember_check->set_rect({FIELD_X, 304, 220, 32});
    _server_btn = S::button(panel, "Máy chủ", {FIELD_X + FIELD_W - 130, 302, 130, 36}, [this] { _toggle_server_field(); },
                            16);
    _login_btn = S::button(panel, "ĐĂNG NHẬP", {FIELD_X, 356, FIELD_W, 52}, [this] { _submit_auth("login"); }, 20,
                           S::Accent::Yes);
    _register_btn = S::button(panel, "Đăng ký tài khoản mới", {FIELD_X, 418, FIELD_W, 42},
                              [this] { _submit_auth("register"); }, 16);

    // Covers y 476 to 540, and the server field below covers 480 to 526, which is why only one of
    // them may be visible.
    _login_status = S::label(panel, std::string(WELCOME), 16, S::INK, {FIELD_X, 476}, S::Bold::No,
                             eng::HAlign::Center, eng::Wrap::Word);
    _login_status->set_size({FIELD_W, 64});
    _server_edit = S::line_edit(panel, "Địa chỉ máy chủ", {FIELD_X, 480, FIELD_W, FIELD_H}, S::Secret::No,
                                S::SystemKeyboardOnly::Yes);
    // Filled even though the field starts hidden: _submit_auth reads it in either case, and an
    // empty text falls back to the default server.
    _server_edit->set_text(server_url);
    _server_edit->hide();
}

void QuilMain::_toggle_server_field() {
    if (_server_edit->visible()) {
        _show_status_line();
        return;
    }
    _login_status->hide();
    _server_edit->show();
    _server_edit->grab_focus();
}

// _submit_auth calls this too, so the connection status is not left hidden behind an open server
// field.
void QuilMain::_show_status_line() {
    _server_edit->hide();
    _login_status->show();
}

void QuilMain::_toggle_password_shown() {
    // This is the new state, the opposite of the present one: a hidden password gives false, so
    // the characters appear and the button then offers "Ẩn".
    const bool hide_chars = !_pass_edit->secret();
    _pass_edit->set_secret(hide_chars);
    _pass_reveal->set_text(hide_chars ? "Hiện" : "Ẩn");
    // Puts the focus back in the field with the caret after the last character, so typing can go
    // on after the click.
    _pass_edit->grab_focus();
    _pass_edit->set_caret(_pass_edit->length());
}

std::string QuilMain::_form_user() const { return _user_edit->text(); }
// Returned exactly as typed; unlike the name and the server address, the password is not trimmed
// by _submit_auth, so spaces count.
std::string QuilMain::_form_pass() const { return _pass_edit->text(); }
bool QuilMain::_form_remember() const { return _remember_check->is_pressed(); }
std::string QuilMain::_form_server() const { return _server_edit->text(); }
