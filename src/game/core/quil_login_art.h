#pragma once
// The drawn picture behind the account screens when no background picture is packaged: a dusk
// sky in bands, a sun, seven floating islands with a tree and a hut, and dark mountains along
// the bottom. It covers its own size and takes no pointer events.
#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace eng {
class Canvas;
}

class QuilLoginArt : public eng::Node {
public:
    static constexpr int SKY_BANDS = 28;
    static constexpr int ISLANDS = 7;
    static constexpr int MOUNTAINS = 5;

    QuilLoginArt() : eng::Node("login_art") {}

    /** The area drawn over, px; a new size redraws. */
    void set_size(eng::Vec2 size);
    eng::Vec2 size() const { return _size; }

    /** Draws the whole picture over w x h at the origin; nothing for an empty or non-finite size. */
    static void paint(eng::Canvas& canvas, eng::Vec2 size);

protected:
    void draw(eng::Canvas& canvas) override { paint(canvas, _size); }

private:
    eng::Vec2 _size{1280.0f, 720.0f};  /**< px */
};
