// The screen's frame: fitting the canvas, opening and closing, and the rebuild of a step.
#include "game/ui/quil_sect_choice.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/gui.h"

QuilSectChoice::Fit QuilSectChoice::fit_for(eng::Vec2 area) {
    const float s = std::min(area.x / CANVAS.x, area.y / CANVAS.y);
    if (!(s > 0.0f) || !std::isfinite(s)) return {};
    return {s, {(area.x - CANVAS.x * s) * 0.5f, (area.y - CANVAS.y * s) * 0.5f}};
}

QuilSectChoice::QuilSectChoice(CharPicture char_tex) : eng::Control("sect_choice"), _char_tex(std::move(char_tex)) {
    set_anchors_preset(eng::LayoutPreset::FullRect);
    _canvas = make_child<eng::Control>("canvas");
    _canvas->set_pointer_filter(eng::PointerFilter::Ignore);
    _canvas->set_size(CANVAS);
    hide();
}

void QuilSectChoice::show_choice(std::string_view gender) {
    _fit();
    _sect = _branch = _element = 0;
    _gender = gender == "f" ? "f" : "m";
    show();
    _go(0);
}

void QuilSectChoice::hide_choice() { hide(); }

void QuilSectChoice::on_resized() { _fit(); }

void QuilSectChoice::_fit() {
    const eng::Gui* g = gui();
    const Fit f = fit_for(g ? g->viewport_size() : size());
    _canvas->set_scale({f.scale, f.scale});
    _canvas->set_rect({f.origin, CANVAS});
}

void QuilSectChoice::_go(int step) {
    _step = std::clamp(step, 0, 3);
    _build();
}

void QuilSectChoice::_build() {
    for (size_t i = 0; i < _canvas->child_count(); ++i) _canvas->child(i)->queue_free();
    _build_heading();
    switch (_step) {
        case 0: _build_sects(); break;
        case 1: _build_branches(); break;
        case 2: _build_elements(); break;
        default: _build_confirm(); break;
    }
    if (_step > 0) _build_back();
}
