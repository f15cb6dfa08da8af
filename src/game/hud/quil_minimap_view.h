#pragma once
// The minimap drawn inside the minimap panel: the map fitted and centred in a rounded dark pane,
// its ground and terrain, gold outlines, the north mark, the portals as diamonds, the bosses as
// red stars (other monsters are left out) and the player as an arrowhead along its facing. The
// owner hands a new record every frame; the view copies it into buffers it keeps, so a warm
// frame allocates nothing. The pointer goes through it.
#include <optional>
#include <vector>

#include "engine/ui/control.h"
#include "game/core/ports.h"

class QuilMinimapView : public eng::Control {
public:
    static constexpr float RADIUS = 10.0f;  /**< px, the pane's corners */
    static constexpr eng::Color PANE{0.04f, 0.1f, 0.07f, 0.34f};
    static constexpr eng::Color GROUND_TINT{0.1f, 0.22f, 0.14f};
    static constexpr eng::Color PORTAL{0.65f, 0.95f, 1.0f, 0.95f};
    static constexpr eng::Color BOSS{1.0f, 0.38f, 0.3f, 0.95f};
    static constexpr eng::Color ARROW{0.5f, 1.0f, 0.58f, 0.95f};

    QuilMinimapView();

    /** Copies the record (sizes not finite or ≤ 0 count as 1) and asks for a redraw. */
    void set_data(const QuilMinimap& m);

    /** The ground's colour for a terrain's base colour. */
    static eng::Color ground_color(eng::Color base);
    /** The second pass of the paths over the first. */
    static eng::Color path_top_color(eng::Color path);
    /** A terrain rectangle as drawn: scaled by sc from origin, made at least 2 px each way about
     *  its centre, then grown by grow px each side (shrunk when negative); none when it ends 0.5
     *  px or less either way, or is not finite. */
    static std::optional<eng::Rect2> terrain_rect(eng::Rect2 world, float sc, eng::Vec2 origin, float grow);

    /** Scale and top-left corner of the map rectangle in the view. */
    float scale() const;
    eng::Vec2 origin() const;
    /** A world point in the view's coordinates. */
    eng::Vec2 to_view(eng::Vec2 world) const { return origin() + world * scale(); }

    const std::vector<eng::Vec2>& npcs() const { return _npcs; }

protected:
    void draw(eng::Canvas& canvas) override;

private:
    void draw_terrain(eng::Canvas& c, float sc, eng::Vec2 o) const;
    void draw_north(eng::Canvas& c);
    void draw_player(eng::Canvas& c, eng::Vec2 at) const;

    float _w = 2560.0f, _h = 1792.0f;  /**< the map, world px */
    eng::Vec2 _self;
    float _facing = 1.5707964f;        /**< radians, y down */
    std::vector<eng::Vec2> _bosses;    /**< world px */
    std::vector<eng::Vec2> _portals;
    std::vector<eng::Vec2> _npcs;      /**< kept for callers; not drawn */
    QuilMinimapTerrain _terrain;
    float _north_w = -1.0f;            /**< px of "B", measured at the first draw */
};
