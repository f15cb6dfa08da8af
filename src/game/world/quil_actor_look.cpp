/*
 * Fills in who a character is and how it looks. One method takes the identity, colours and height,
 * the other a JSON description of the equipment; both end by asking for a redraw, since the
 * drawing code works from these fields.
 */
#include "game/world/quil_actor.h"

QuilActor::QuilActor() : eng::Node("actor") {}

void QuilActor::setup(std::string_view kind_, const Json& id, std::string_view name, std::string_view sub,
                      eng::Color body, eng::Color accent, double height) {
    kind = kind_;
    entity_id = id;
    _display_name = name;
    sub_text = sub;
    body_color = body;
    accent_color = accent;
    target_h = height;
    queue_redraw();
}

void QuilActor::set_visual(const Json& v) {
    robe_tier = eng::read_int(v, "robeTier", -1);
    const Json& weapon = eng::read_any(v, "weapon");
    has_weapon = weapon.is_object();
    // Without a weapon object the four weapon fields keep their old values, so has_weapon must be
    // tested before they are used.
    if (has_weapon) {
        weapon_type = eng::read_int(weapon, "type", 0);
        weapon_tier = eng::read_int(weapon, "tier", 0);
        // Painters index their tables by these.
        weapon_grade = eng::clamp(eng::read_int(weapon, "grade", 0), 0, 4);
        weapon_enhance = eng::clamp(eng::read_int(weapon, "enhance", 0), 0, 15);
    }
    foot_ring_set_tier = eng::clamp(eng::read_int(v, "footRingTier", 0), 0, 4);
    backart = eng::read_obj(v, "backart");
    wheel = eng::read_obj(v, "wheel");
    mount = eng::read_str(v, "mount", "");
    if (mount.empty() && eng::read_bool(v, "flying")) mount = "sword";
    // A missing key leaves this field as it was, whereas a missing mount is reset to empty.
    if (eng::has_key(v, "phiKiem")) phi_kiem = eng::read_str(v, "phiKiem", phi_kiem);
    pk = eng::read_bool(v, "pk");
    palm_mark = eng::read_bool(v, "palmMark");
    if (eng::has_key(v, "skin")) skin = eng::read_str(v, "skin", skin);
    // Derived from the final mount, so a "flying" flag sent along with some other mount ends up
    // false here.
    flying = mount == "sword";
    queue_redraw();
}
