#pragma once
// Children at their minimum sizes, centred.
#include "engine/ui/container.h"

namespace eng {

class CenterContainer : public Container {
public:
    explicit CenterContainer(std::string name = {}) : Container(std::move(name)) {
        }

protected:
    Vec2 minimum_size() const override;
    void sort_children() override;
};

}  // namespace eng
