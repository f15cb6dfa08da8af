// Questions about maps and the ground, answered for the current map.
#include "game/defs/quil_defs.h"
#include "game/world/quil_prop_kinds.h"
#include "game/world/quil_world.h"

eng::Json QuilWorld::map_identity(std::string_view mid) const {
    return QuilMapFacts::map_identity(mid.empty() ? std::string_view(_map_id) : mid);
}

QuilPortalSign QuilWorld::portal_sign(const Json& portal) const {
    return QuilMapFacts::portal_sign(portal, _map_id, player_level);
}

std::string QuilWorld::portal_sign_text(const Json& portal) const {
    return QuilMapFacts::portal_sign_text(portal_sign(portal));
}

std::string_view QuilWorld::ground_kind_at(eng::Vec2 pos) const { return QuilPropKinds::ground_kind_at(_layout, pos); }

// Tests the props as placed against the ground of the layout; an empty list means that no plant
// stands on stone or water without a planter.
std::vector<std::string> QuilWorld::vegetation_violations() const {
    std::vector<std::string> out;
    for (const QuilPlacedProp& p : _props) {
        if (!QuilPropKinds::is_veg(p.kind) || p.planter) continue;
        const std::string_view ground = ground_kind_at({p.x, p.y});
        if (ground != "stone" && ground != "water") continue;
        // A prop of kind "tree" at (120, 340) on stone gives "tree@120,340 on stone".
        out.push_back(std::string(p.kind) + "@" + std::to_string(eng::saturate_int(p.x)) + "," +
                      std::to_string(eng::saturate_int(p.y)) + " on " + std::string(ground));
    }
    return out;
}

// The grade counts only while the mount is "sword", and is held to 0..4, so 7 becomes 4. A result
// of 0 can mean no own actor, no sword or a real grade 0.
int QuilWorld::self_fly_grade() const {
    const QuilActor* me = _self.get();
    if (!me || me->mount != "sword") return 0;
    return eng::clamp(QuilDefs::phi_kiem_grade(me->phi_kiem), 0, 4);
}
