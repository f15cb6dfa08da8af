#pragma once
// The drawn picture behind the account screens when no background picture is packaged: a dusk
// sky in bands, a sun, seven floating islands with a tree and a hut, and dark mountains along
// the bottom. It covers its own size and takes no pointer events.
#include "engine/core/math.h"
#include "engine/ui/control.h"

class QuilLoginArt : public eng::Control {
public:
    static constexpr int SKY_BANDS = 28;
    static constexpr int ISLANDS = 7;
    static constexpr int MOUNTAINS = 5;

    QuilLoginArt();

    /** Draws the whole picture over w x h at the origin; nothing for an empty or non-finite size. */
    static void paint(eng::Canvas& canvas, eng::Vec2 size);

protected:
    void draw(eng::Canvas& canvas) override { paint(canvas, size()); }
    void on_resized() override { queue_redraw(); }
};
