#pragma once
// Children fill the rectangle less a margin on each side.
#include "engine/ui/container.h"

namespace eng {

class MarginContainer : public Container {
public:
    explicit MarginContainer(float margin = 0.0f, std::string name = {});

    void set_margins(float left, float top, float right, float bottom);

protected:
    Vec2 minimum_size() const override;
    void sort_children() override;

private:
    float _m[4] = {0, 0, 0, 0};  /**< px: left, top, right, bottom */
};

}  // namespace eng
