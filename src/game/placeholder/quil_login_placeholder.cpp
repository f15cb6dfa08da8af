/*
 * Lays out a fixed title, panel, heading and status line on the base canvas. The status text lives
 * in a string as well as in the label, so it can be set before or after build.
 */
#include "game/placeholder/quil_login_placeholder.h"

#include "engine/scene/viewport.h"
#include "engine/ui/label.h"
#include "game/ui/quil_style.h"

QuilLoginPlaceholder::QuilLoginPlaceholder() : eng::Control("login_screen") {
    set_anchors_preset(eng::LayoutPreset::FullRect);
}

void QuilLoginPlaceholder::build() {
    const float w = eng::Viewport::BASE_CANVAS.x;
    QuilStyle::title(*this, "Quillmere", 76.0f, {0.0f, 60.0f}, w, QuilStyle::Logo::Yes);
    QuilStyle::make_panel(*this, {w * 0.5f - 250.0f, 190.0f, 500.0f, 460.0f});
    QuilStyle::title(*this, "Đăng nhập", 30.0f, {w * 0.5f - 250.0f, 210.0f}, 500.0f);
    _status_label = QuilStyle::label(*this, _status, 17.0f, QuilStyle::INK, {w * 0.5f - 220.0f, 600.0f},
                                     QuilStyle::Bold::No, eng::HAlign::Left, eng::Wrap::Word);
    _status_label->set_size({440.0f, 40.0f});
}

void QuilLoginPlaceholder::set_status(std::string_view text) {
    _status = std::string(text);
    // Before build there is no label; the stored text is then what build gives the new one.
    if (_status_label) _status_label->set_text(_status);
}
