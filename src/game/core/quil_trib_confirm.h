#pragma once
// The breakthrough's confirm dialog: what the tribulation needs (the realm's pill) and what may
// protect it (a talisman, an insurance pill), with a box for each protection held, over a
// backdrop that takes every click behind it. Built once and hidden; each opening fills it anew.
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/defs/quil_defs_types.h"

namespace eng {
class Button;
class CheckBox;
class Label;
class TextureRect;
}  // namespace eng

/** What one opening of the dialog shows. */
struct QuilTribOffer {
    QuilTribulationInfo info;  /**< of the own level */
    int pills = 0;             /**< the required pill in the bag */
    int talismans = 0;         /**< "do_kiep_phu" in the bag */
    int insurance = 0;         /**< the insurance pill in the bag */
    std::string pill_icon, phu_icon, dan_icon;  /**< resource paths; empty: no picture */
};

class QuilTribConfirm : public eng::Control {
public:
    static constexpr eng::Vec2 PANEL_SIZE{660.0f, 576.0f};
    static constexpr eng::Color BACKDROP{0.01f, 0.01f, 0.05f, 0.62f};
    static constexpr eng::Color BORDER{0.72f, 0.62f, 1.0f};
    static constexpr float CHECK_SIDE = 34.0f;    /**< px, before the scale */
    static constexpr float CHECK_SCALE = 1.55f;   /**< the boxes are drawn this much larger */

    QuilTribConfirm();

    /** Fills every row from the offer, shows the dialog and moves it in front of its siblings. */
    void open(const QuilTribOffer& offer);
    /** The talisman and the insurance pill are to be spent: ticked and allowed. */
    bool use_phu() const;
    bool use_dan() const;

    /** The go button (enabled only with the required pill). */
    eng::Signal<> go_pressed;

    eng::Label* _trib_title_l = nullptr;
    eng::Label* _trib_warn_l = nullptr;
    eng::TextureRect* _trib_pill_icon = nullptr;
    eng::Label* _trib_pill_l = nullptr;
    eng::TextureRect* _trib_phu_icon = nullptr;
    eng::Label* _trib_phu_l = nullptr;
    eng::CheckBox* _trib_phu_check = nullptr;
    eng::TextureRect* _trib_dan_icon = nullptr;
    eng::Label* _trib_dan_l = nullptr;
    eng::CheckBox* _trib_dan_check = nullptr;
    eng::Button* _trib_go_btn = nullptr;
    eng::Button* _trib_later_btn = nullptr;  /**< "Để sau": hides, sends nothing */

private:
    void _build();
    /** A protection's row: its box, its picture and two lines of text. */
    void _build_protection_row(eng::Control& panel, float y, eng::CheckBox*& check, eng::TextureRect*& icon,
                               eng::Label*& text);
    /** The never-focused, enlarged box of a protection row. */
    eng::CheckBox* _trib_check(eng::Control& parent, eng::Vec2 pos);
    void _fill_protection(eng::CheckBox& check, eng::Label& text, int held, std::string first_line,
                          std::string_view second_line);
};
