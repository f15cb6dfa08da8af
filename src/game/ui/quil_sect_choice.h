#pragma once
// The sect choice of the great recruitment: a sect, one of its weapon branches, an element, then
// a confirmation that emits the three choices. The main controller turns them into the request
// and closes the screen; the screen itself only collects.
//
// The screen is a control over the whole interface that stops every press, the bands beside the
// canvas included, so nothing under it can be touched while it shows; it draws nothing itself.
// Its child `_canvas` is the 1280 x 720 design canvas, scaled uniformly to fit and centred.
// Every step is built whole on the canvas (quil_sect_choice_steps.cpp); a step change frees the
// old children at the end of the frame, before anything is drawn, so a card may rebuild the
// screen from its own press.
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/texture_region.h"
#include "game/core/ports.h"

class QuilSectChoice : public eng::Control, public QuilSectChoicePort {
public:
    static constexpr eng::Vec2 CANVAS{1280.0f, 720.0f};

    QuilSectChoice();

    // ---- QuilSectChoicePort ---------------------------------------------------------------
    void show_choice(std::string_view gender) override;
    void hide_choice() override;
    bool shown() const override { return visible(); }

    /** The confirmed sect, branch and element. */
    eng::Signal<int, int, int> sect_chosen;

    // ---- the choice so far (read by tests and the capture tools) ---------------------------
    std::string _gender = "m";  /**< "m" or "f": the character pictures */
    int _step = 0;              /**< 0 sect, 1 branch, 2 element, 3 confirmation */
    int _sect = 0;              /**< 0 until chosen */
    int _branch = 0;
    int _element = 0;

    /** The design canvas that holds the current step. */
    eng::Control& canvas() const { return *_canvas; }

protected:
    void on_resized() override;

private:
    /** Scales the canvas by s = min(W / 1280, H / 720) for the interface's visible W x H and
     *  centres it (factor 1 for an area with no size). */
    void _fit();
    /** Moves to a step and builds it. */
    void _go(int step);
    void _build();
    // quil_sect_choice_steps.cpp: what every step has, then one builder per step
    /** The backdrop over the canvas, the step's title and subtitle. */
    void _build_heading();
    void _build_sects();
    void _build_branches();
    void _build_elements();
    void _build_confirm();
    /** "← Quay lại": one step back, the choices kept. */
    void _build_back();
    /** The world's picture of a character of that sect and the screen's gender; invalid for none. */
    eng::TextureRegion _char_picture(int sect) const;

    eng::Control* _canvas = nullptr;
};
