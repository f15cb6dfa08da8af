#pragma once
// The map's name on its pill over the minimap's top edge, in gold bold 13 px over a soft shadow.
// A name that fits is centred and still; a longer one waits, runs leftwards at a steady speed and
// follows itself again after a gap, waiting again at every wrap. The name is measured once per
// new text; only a scrolling, shown strip moves and redraws. The pointer goes through it.
#include <string>
#include <string_view>

#include "engine/ui/control.h"

class QuilMapNameMarquee : public eng::Control {
public:
    static constexpr float FONT_SIZE = 13.0f;  /**< px, bold */
    static constexpr float PAD = 9.0f;         /**< px kept free at each end */
    static constexpr float GAP = 46.0f;        /**< px between the name and its next copy */
    static constexpr float SPEED = 30.0f;      /**< px per second */
    static constexpr double PAUSE = 1.4;       /**< s before a run and at every wrap */

    QuilMapNameMarquee();

    /** The same text again changes nothing; a new one starts from 0 with a pause. */
    void set_text(std::string_view text);
    const std::string& text() const { return _text; }
    /** The name is wider than the strip less PAD at each end. */
    bool is_scrolling() const;
    float text_width() const { return _text_w; }

    float _offset = 0.0f;  /**< px the name has run leftwards */

protected:
    void enter_tree() override;
    void process(double dt) override;
    void draw(eng::Canvas& canvas) override;

private:
    void measure();
    void draw_copy(eng::Canvas& canvas, float x, float baseline) const;

    std::string _text;
    float _text_w = 0.0f;  /**< px, the name in the strip's font */
    double _pause = PAUSE; /**< s still to wait before moving */
};
