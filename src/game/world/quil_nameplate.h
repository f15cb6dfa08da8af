#pragma once
// The nameplate over a character: "name · sub" in the bold font with a dark backing and outline,
// and a hit-point bar for players and monsters. The title is laid out (joined, cut, sized and
// measured) only when the name, the sub text or the boss flag change, so an unchanged plate costs
// a few comparisons a frame and allocates nothing.
#include <string>

#include "engine/core/math.h"

namespace eng {
class Canvas;
}
class QuilActor;

class QuilNameplate {
public:
    /** Titles longer than this many code points are cut and end in "…". */
    static constexpr size_t MAX_TITLE_CHARS = 120;
    /** Widest title, px, before the size steps down. */
    static constexpr float MAX_TITLE_W = 470.0f;
    static constexpr float MIN_SIZE = 13.0f;

    /** Paints the plate of a (nothing while its name is empty); alpha is the actor's. */
    void draw(const QuilActor& a, eng::Canvas& c, double alpha, double hover);

    /** How many times the title has been laid out. */
    int layouts() const { return _layouts; }
    const std::string& title() const { return _title; }
    float size() const { return _size; }
    float width() const { return _width; }

    /** The plate's text colour before alpha: PK, then boss or monster, NPC, anyone else. */
    static eng::Color title_color(const QuilActor& a);

private:
    void _layout(const QuilActor& a);
    void _draw_bar(const QuilActor& a, eng::Canvas& c, float alpha, eng::Vec2 top_centre) const;

    // What the layout was made from.
    std::string _for_name;
    std::string _for_sub;
    bool _for_boss = false;
    bool _measured = false;  /**< the widths came from a real interface (none: zero, try again) */

    std::string _title;      /**< "name · sub", cut */
    float _size = 17.0f;     /**< font size, px */
    float _width = 0.0f;     /**< title width at _size, px */
    int _layouts = 0;
};
