#pragma once
// What a mounted character rides: the flying sword or a beast, from its picture under
// assets/td/mounts/ with a glow beneath, or drawn from shapes when the picture is missing. The
// sword and mount ids come from look records, so they reach a file path only through
// Resources::guarded_path; each path is checked once per run and remembered, misses included.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"

namespace eng {
class Canvas;
}
class QuilActor;
struct QuilSpriteStrip;

class QuilMountPainter {
public:
    QuilMountPainter() = delete;

    /** The facing of the mount's picture: the actor's own. */
    static std::string_view _mount_card(const QuilActor& a);
    /** The ridden picture, or an empty strip (the drawn fallback is used then). */
    static const QuilSpriteStrip& _mount_strip(const QuilActor& a);
    /** Drawing step 7, for a mounted, living character. */
    static void _draw_mount(const QuilActor& a, eng::Canvas& c, double alpha);
    static void _draw_flying_sword(const QuilActor& a, eng::Canvas& c, double alpha);
    /** "beast_ho" is a pale striped tiger, any other beast a dark wolf. */
    static void _draw_beast_placeholder(const QuilActor& a, eng::Canvas& c, double alpha);

    /** Tip and tail of the drawn flying sword, in the actor's frame. */
    struct Blade {
        eng::Vec2 tip;
        eng::Vec2 tail;
    };
    static Blade flying_sword_blade(const QuilActor& a);

private:
    /** The strip at mounts/<prefix><id>_<facing><end> when id is a plain id, else null; remembered. */
    static const QuilSpriteStrip* _guarded_strip(std::string_view prefix, std::string_view id,
                                                 std::string_view facing, std::string_view end);
    static void _draw_sword_picture(const QuilActor& a, eng::Canvas& c, const QuilSpriteStrip& s, int frame,
                                    float alpha);
    static void _draw_beast_picture(const QuilActor& a, eng::Canvas& c, const QuilSpriteStrip& s, int frame,
                                    float alpha);

    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    /** Path under assets/td/ -> its strip, null for a missing picture. */
    static std::unordered_map<std::string, const QuilSpriteStrip*, PathHash, std::equal_to<>> _paths;
    static uint32_t _paths_generation;  /**< of the strip cache the pointers point into */
};
