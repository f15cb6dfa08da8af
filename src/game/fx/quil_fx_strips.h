#pragma once
// The sprite strips the effects layer knows, and the node that draws the current frame of every
// strip record (additive). A strip picture is one row of equal cells played once at 12 frames a
// second; each row names its picture's full resource path, so no path is built from caller text.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

struct StripRow {
    std::string_view name;
    int frames;          /**< cells side by side */
    float width;         /**< drawn width before the caller's scale, px */
    float height;        /**< drawn height before the caller's scale, px */
    bool bottom;         /**< feet-anchored: the bottom edge stands on the point */
    std::string_view path;
};

#define QUIL_FX_STRIP(name, frames, w, h, feet) \
    StripRow { name, frames, w, h, feet, "assets/fx/fx_" name ".png" }
inline constexpr std::array<StripRow, 26> FX_STRIPS = {{
    QUIL_FX_STRIP("kim_basic_slash", 13, 320, 251, false),
    QUIL_FX_STRIP("kim_projectile", 8, 260, 110, false),
    QUIL_FX_STRIP("kim_aoe", 14, 400, 331, true),
    QUIL_FX_STRIP("moc_basic", 14, 280, 264, true),
    QUIL_FX_STRIP("moc_aoe", 14, 420, 461, true),
    QUIL_FX_STRIP("thuy_basic", 8, 340, 89, false),
    QUIL_FX_STRIP("thuy_aoe", 14, 480, 201, true),
    QUIL_FX_STRIP("hoa_basic", 10, 300, 129, false),
    QUIL_FX_STRIP("hoa_aoe", 16, 450, 354, true),
    QUIL_FX_STRIP("tho_basic", 13, 460, 264, true),
    QUIL_FX_STRIP("tho_aoe", 14, 490, 281, true),
    QUIL_FX_STRIP("crescent_slash", 13, 340, 265, false),
    QUIL_FX_STRIP("golden_arrow", 8, 300, 89, false),
    QUIL_FX_STRIP("hit", 6, 180, 110, false),
    QUIL_FX_STRIP("crit_burst", 14, 320, 257, false),
    QUIL_FX_STRIP("heal", 13, 340, 237, true),
    QUIL_FX_STRIP("buff_aura", 14, 250, 302, true),
    QUIL_FX_STRIP("levelup", 16, 210, 274, true),
    QUIL_FX_STRIP("ceremony_pillar", 15, 290, 393, true),
    QUIL_FX_STRIP("ground_fire", 12, 400, 212, true),
    QUIL_FX_STRIP("vortex", 14, 380, 334, true),
    QUIL_FX_STRIP("ice_pillar", 14, 380, 310, true),
    QUIL_FX_STRIP("blossom_burst", 14, 420, 461, true),
    QUIL_FX_STRIP("golden_discs", 16, 380, 317, true),
    QUIL_FX_STRIP("flame_pillar", 13, 240, 323, true),
    QUIL_FX_STRIP("meteor", 14, 440, 385, true),
}};
#undef QUIL_FX_STRIP

/** The row of a strip name; null when the table has none. */
const StripRow* find_strip(std::string_view name);

/** The cell a strip shows at progress k: floor(k × frames), clamped to the strip. */
int strip_frame(double k, int frames);

}  // namespace quil_fx

/** Draws the current cell of every strip record in `items`, grouped by picture. */
class QuilFxStrips : public eng::Node {
public:
    explicit QuilFxStrips(const quil_fx::RecordPool<fx_record>& records);

    /** Indices into the layer's records of the strips to draw; handed over by every frame step. */
    std::vector<uint32_t> items;

protected:
    void draw(eng::Canvas& canvas) override;

private:
    /** Orders items by the first appearance of their picture, keeping order within a picture. */
    void group_by_picture();

    const quil_fx::RecordPool<fx_record>& _records;
    std::vector<uint32_t> _order;     /**< items regrouped; reused every frame */
    std::vector<eng::Texture> _pictures;  /**< pictures in first-seen order; reused */
    std::vector<uint32_t> _group;     /**< per item, its index in _pictures; reused */
    std::vector<uint32_t> _starts;    /**< counting sort: first slot per picture; reused */
};
