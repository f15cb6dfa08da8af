#include "game/hud/quil_objective_strip.h"

#include "engine/ui/label.h"
#include "engine/ui/nine_slice.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

QuilObjectiveStrip::QuilObjectiveStrip() : eng::Control("objective_strip") { set_size(ONE_LINE); }

void QuilObjectiveStrip::build() {
    eng::NineSlice* frame =
        QuilHudKit::_nine(*this, QuilHudKit::QUEST_FRAME, local_rect(), QuilHudKit::QUEST_FRAME_MARGIN);
    frame->set_anchors_preset(eng::LayoutPreset::FullRect);
    _text_l = QuilStyle::label(*this, "Mục tiêu: ", 16.0f, QuilStyle::INK, {}, QuilStyle::Bold::Yes,
                               eng::HAlign::Center, eng::Wrap::Word);
    _text_l->set_align(eng::HAlign::Center, eng::VAlign::Center);
    _text_l->set_max_lines(2);
    _text_l->set_anchors_preset(eng::LayoutPreset::FullRect);
    _text_l->set_offset(eng::Side::Left, 12);
    _text_l->set_offset(eng::Side::Right, -12);
    hide();
}
