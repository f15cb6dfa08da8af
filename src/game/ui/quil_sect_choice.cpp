// The screen's frame: fitting the canvas, opening and closing, and the rebuild of a step.
#include "game/ui/quil_sect_choice.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/gui.h"

QuilSectChoice::QuilSectChoice() : eng::Control("sect_choice") {
    set_anchors_preset(eng::LayoutPreset::FullRect);
    _canvas = make_child<eng::Control>("canvas");
    _canvas->set_pointer_filter(eng::PointerFilter::Ignore);
    _canvas->set_size(CANVAS);
    hide();
}

void QuilSectChoice::show_choice(std::string_view gender) {
    _fit();
    // Clears the earlier choices before the first step is built, so a reopened screen starts with
    // nothing chosen. Any gender but "f" counts as "m".
    _sect = _branch = _element = 0;
    _gender.assign(1, gender == "f" ? 'f' : 'm');
    show();
    _go(0);
}

void QuilSectChoice::hide_choice() { hide(); }

void QuilSectChoice::on_resized() { _fit(); }

void QuilSectChoice::_fit() {
    const eng::Gui* g = gui();
    const eng::Vec2 area = g ? g->viewport_size() : size();
    float s = std::min(area.x / CANVAS.x, area.y / CANVAS.y);
    // Written as a negated test so that NaN is caught along with zero and negative factors.
    if (!(s > 0.0f) || !std::isfinite(s)) s = 1.0f;
    _canvas->set_scale({s, s});
    // The rect keeps the design size because the scale does the resizing. An area of 1600 x 720
    // gives s = 1 and a left edge of (1600 - 1280) / 2 = 160.
    _canvas->set_rect({(area - CANVAS * s) * 0.5f, CANVAS});
}

void QuilSectChoice::_go(int step) {
    _step = std::clamp(step, 0, 3);
    _build();
}

void QuilSectChoice::_build() {
    // Freeing is deferred, so indexes stay valid during this loop.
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
