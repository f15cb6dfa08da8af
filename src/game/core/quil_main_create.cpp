// The character-creation screen: title and opening line, the preview of the chosen gender, the
// name field, the gender buttons, the origin text, the wake-up button and a line for refusals.
#include "engine/core/utf8_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/core/quil_main.h"
#include "game/net/quil_requests.h"
#include "game/ui/quil_style.h"

namespace {

using S = QuilStyle;

constexpr eng::Rect2 SCREEN{0, 0, 1280, 720};
constexpr eng::Rect2 PANEL{190, 172, 900, 404};
// Left edge of the text column, measured inside the panel: 370 plus the 490 px fields ends at 860,
// 40 px short of the panel's right edge.
constexpr float RIGHT_X = 370.0f;
constexpr int NAME_LIMIT = 16;
constexpr eng::Color DIMMED{0.65f, 0.65f, 0.75f};
constexpr std::string_view OPENING =
    "Một đêm mưa ở thế giới cũ. Tỉnh dậy, ngươi đã ở Lạc Nguyên Giới — một phàm nhân tay trắng.";
constexpr std::string_view ORIGIN =
    "Xuất thân: Người xuyên không (Lv0)\nKhông môn phái, không quê quán ở giới này.\n"
    "Hành trình bắt đầu ở bìa Rừng Sau Thôn,\ngần động phủ của một tán tu đã vẫn lạc…";
constexpr std::string_view NAME_TOO_SHORT = "Tên nhân vật cần ít nhất 2 ký tự.";


}  // namespace

// Needs ui_layer to exist already. The background is added first, then the texts, the panel and
// its fields, and the screen ends up hidden.
void QuilMain::_build_create() {
    _create_screen = ui_layer->make_child<eng::Control>("create_screen");
    _create_screen->set_rect(SCREEN);
    _screen_bg(*_create_screen);
    S::title(*_create_screen, "TẠO NHÂN VẬT", 50, {0, 36}, SCREEN.w);
    S::label(*_create_screen, std::string(OPENING), 19, S::INK, {140, 116}, S::Bold::No, eng::HAlign::Center,
             eng::Wrap::Word)
        ->set_size({1000, 50});

    eng::Panel* panel = S::make_panel(*_create_screen, PANEL, {0.07f, 0.045f, 0.03f, 0.86f});
    _create_preview = S::texture_rect(*panel, {}, {30, 24, 300, 356});
    S::label(*panel, "Tên nhân vật", 17, S::GOLD, {RIGHT_X, 26}, S::Bold::Yes);
    _name_edit = S::line_edit(*panel, "Tên ngươi dùng ở giới này", {RIGHT_X, 54, 490, 46});
    _name_edit->set_max_length(NAME_LIMIT);
    S::label(*panel, "Giới tính", 17, S::GOLD, {RIGHT_X, 118}, S::Bold::Yes);
    // The index is the contract with _set_create_gender: 0 is "m" and 1 is "f", so swapping the
    // two would highlight the wrong button.
    _gender_btns[0] = S::button(*panel, "Nam", {RIGHT_X, 146, 150, 44}, [this] { _set_create_gender("m"); });
    _gender_btns[1] = S::button(*panel, "Nữ", {RIGHT_X + 164, 146, 150, 44}, [this] { _set_create_gender("f"); });
    S::label(*panel, std::string(ORIGIN), 16, S::MUTED, {RIGHT_X, 216}, S::Bold::No, eng::HAlign::Left, eng::Wrap::Word)
        ->set_size({490, 140});

    _create_btn = S::button(*_create_screen, "TỈNH DẬY Ở LẠC NGUYÊN GIỚI", {400, 594, 480, 56},
                            [this] { _submit_create(); }, 20, S::Accent::Yes);
    // Sits below the button, which ends at 594 + 56 = 650; two wrapped lines have 48 px, ending at
    // 710 of the screen's 720.
    _create_status = S::label(*_create_screen, "", 17, S::DANGER, {190, 662}, S::Bold::No, eng::HAlign::Center,
                              eng::Wrap::Word);
    _create_status->set_size({900, 48});
    // Runs after the preview and both buttons are made, because it uses all three without a null
    // check; it also brings the picture and highlight in line with the stored gender.
    _set_create_gender("m");
    _create_screen->hide();
}

// Anything other than "f" counts as "m", so _create_gender holds one of the two letters whatever
// is passed in.
void QuilMain::_set_create_gender(std::string_view g) {
    const int chosen = g == "f" ? 1 : 0;
    _create_gender.assign(1, chosen ? 'f' : 'm');
    // Without a world view there is no character picture to ask for, and the preview gets an empty
    // region.
    _create_preview->set_picture(world ? world->char_tex(0, _create_gender) : eng::TextureRegion{});
    for (int i = 0; i < 2; ++i) _gender_btns[i]->set_modulate(i == chosen ? eng::Color{} : DIMMED);
}

// Checks only the minimum length here, since the field itself caps the maximum at NAME_LIMIT; a
// refused name sends nothing and stays in the field for editing.
void QuilMain::_submit_create() {
    const std::string name(eng::utf8::trim(_name_edit->text()));
    // Trimming comes first, so " A " counts as one character and is refused. Length is in
    // characters, not bytes: "ữ" alone takes three bytes in UTF-8 and would pass a byte count.
    if (eng::utf8::length(name) < 2) {
        _create_status->set_text(std::string(NAME_TOO_SHORT));
        return;
    }
    // Removes an earlier refusal, so it does not linger beside a name that has now been sent.
    _create_status->set_text("");
    net->send(QuilRequests::create_char(name, _create_gender));
}
