// The centre banner: a title and a subtitle across the overlay layer that fade over their last
// second; a new banner replaces the current one at once.
#include <algorithm>

#include "engine/ui/label.h"
#include "game/core/quil_main.h"
#include "game/ui/quil_style.h"

void QuilMain::_build_banner() {
    _banner_l = QuilStyle::title(*ui_layer, "", 60, {0, 196}, 1280);
    _banner_l->set_name("banner_title");
    _banner_sub = QuilStyle::label(*ui_layer, "", 24, {1.0f, 0.92f, 0.72f}, {0, 282}, QuilStyle::Bold::No,
                                   eng::HAlign::Center);
    _banner_sub->set_name("banner_sub");
    _banner_sub->set_size({1280, 40});
    _banner_l->hide();
    _banner_sub->hide();
}

void QuilMain::_put_banner(std::string_view text, std::string_view sub, double dur) {
    _banner_l->set_text(std::string(text));
    _banner_sub->set_text(std::string(sub));
    _banner_l->show();
    _banner_sub->set_visible(!sub.empty());
    _banner_t = dur;
    _banner_l->set_opacity(1.0f);
    _banner_sub->set_opacity(1.0f);
}

void QuilMain::_step_banner(double dt) {
    if (!_banner_l || _banner_t <= 0.0) return;
    _banner_t = std::max(0.0, _banner_t - dt);
    const float a = float(std::min(1.0, _banner_t));
    _banner_l->set_opacity(a);
    _banner_sub->set_opacity(a);
    if (_banner_t <= 0.0) {
        _banner_l->hide();
        _banner_sub->hide();
    }
}
