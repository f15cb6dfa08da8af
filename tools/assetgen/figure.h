#pragma once
// A standing person drawn from flat shapes, for the body strips, the villagers, the portraits
// and the character-sheet figures. Coordinates are those of a 96 x 128 frame, feet at y 124.
#include <string>

#include "image.h"

namespace assetgen {

enum class Facing { Down, Right, Up, Left };
enum class Extra { None, Crown, FrostShoulders, StormRunes, PeachPins, Armour, Feathers, Lotus, Beard, Bones };

struct Look {
    Rgba robe{0.62f, 0.5f, 0.36f, 1};
    Rgba trim{0.35f, 0.24f, 0.16f, 1};
    Rgba hair{0.14f, 0.1f, 0.08f, 1};
    Rgba skin{0.96f, 0.8f, 0.64f, 1};
    bool female = false;
    Extra extra = Extra::None;
    Rgba accent{1.0f, 0.8f, 0.3f, 1};
};

/** Frame size of every body strip, px. */
inline constexpr int BODY_W = 96;
inline constexpr int BODY_H = 128;

class Figure {
public:
    explicit Figure(Look look) : look_(look) {}

    /** One frame of a walk (walking true) or idle loop; phase in 0..1 around the loop. */
    Image frame(Facing f, bool walking, float phase) const;
    /** The figure drawn onto img at scale s with the frame's origin at (ox, oy). */
    void draw(Image& img, Facing f, bool walking, float phase, float ox, float oy, float s) const;

private:
    struct Pose;
    void back_layer(Image& img, const Pose& p) const;
    void legs(Image& img, const Pose& p) const;
    void torso(Image& img, const Pose& p) const;
    void arms(Image& img, const Pose& p) const;
    void head(Image& img, const Pose& p) const;
    void extras_front(Image& img, const Pose& p) const;

    Look look_;
};

}  // namespace assetgen
