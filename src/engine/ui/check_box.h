#pragma once
// A check box: a toggle button drawn as a small box with a tick, and its text to the right.
#include "engine/ui/button.h"

namespace eng {

class CheckBox : public Button {
public:
    static constexpr float BOX = 20.0f;  /**< px side of the box */

    explicit CheckBox(std::string text = {}, std::string name = {});

    void set_box_colors(Color box, Color border, Color tick);

protected:
    Vec2 minimum_size() const override;
    void draw(Canvas& canvas) override;

private:
    Color _box{0.1f, 0.1f, 0.1f, 1};
    Color _border{0.7f, 0.7f, 0.7f, 1};
    Color _tick{1, 1, 1, 1};
};

}  // namespace eng
