#pragma once
// A row or column of children at their minimum sizes, a separation apart. Children that expand
// share the spare room by their stretch ratios, each getting at least its minimum; across the
// axis each child fills the box or shrinks as its flags say.
#include "engine/ui/container.h"

namespace eng {

enum class Orientation { Horizontal, Vertical };

class BoxContainer : public Container {
public:
    explicit BoxContainer(Orientation o, float separation = 4.0f, std::string name = {})
        : Container(std::move(name)), _vertical(o == Orientation::Vertical), _sep(separation) {}

    void set_separation(float px);
    float separation() const { return _sep; }

protected:
    Vec2 minimum_size() const override;
    void sort_children() override;

private:
    bool _vertical;
    float _sep;  /**< px between neighbours */
};

class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(float separation = 4.0f, std::string name = {})
        : BoxContainer(Orientation::Vertical, separation, std::move(name)) {}
};

class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(float separation = 4.0f, std::string name = {})
        : BoxContainer(Orientation::Horizontal, separation, std::move(name)) {}
};

}  // namespace eng
