/*
 * Finds the sprite strip an actor is drawn with by composing file names and asking QuilStrips,
 * from the most specific name to the plainest. _strip_for answers from the caller's memo while
 * nothing relevant has changed and otherwise runs _choose, which splits by actor kind. For actors
 * other than NPCs and monsters the outfit helpers return null to pass the search on, and
 * plain_strip ends it. The helpers that return a reference are last resorts, and their strip may
 * be empty.
 */
#include "game/world/quil_strip_choice.h"

#include <charconv>
#include <cstring>

#include "game/defs/quil_defs.h"
#include "game/world/quil_actor.h"

namespace {

// Having static lifetime, it can be returned by reference and kept in a memo.
const QuilSpriteStrip EMPTY;

/** A strip path put together from pieces in a fixed buffer: no allocation once the path is cached.
 *  Every piece comes from the client's own tables (art names, outfit ids, facings, animations). */
class StripPath {
public:
    // The pieces are joined left to right, text and numbers alike: "chars/", "male", "sect", 3,
    // "_", "down", "_idle.png" becomes chars/malesect3_down_idle.png.
    template <typename... P>
    explicit StripPath(const P&... parts) {
        (add(parts), ...);
    }
    /** The strip when it exists, else null. */
    const QuilSpriteStrip* find() const {
        const QuilSpriteStrip& s = get();
        return s.empty() ? nullptr : &s;
    }
    /** The strip, empty or not. */
    const QuilSpriteStrip& get() const { return _too_long ? EMPTY : QuilStrips::strip({_buf, _n}); }

private:
    void add(std::string_view s) {
        // A piece that doesn't fit marks the whole path as unusable, and get() then answers EMPTY.
        // A shortened path could otherwise name a different strip.
        if (_n + s.size() > sizeof _buf) {
            _too_long = true;
            return;
        }
        std::memcpy(_buf + _n, s.data(), s.size());
        _n += s.size();
    }
    void add(int v) {
        // Room for the longest 32-bit value, -2147483648 with its 11 characters, so the conversion
        // can't run out of space.
        char digits[12];
        const auto r = std::to_chars(digits, digits + sizeof digits, v);
        add(std::string_view(digits, size_t(r.ptr - digits)));
    }

    char _buf[160];
    size_t _n = 0;
    bool _too_long = false;
};

/** The strip with the suffix first (when there is one), then without. */
template <typename... P>
const QuilSpriteStrip* with_and_without(std::string_view suffix, const P&... stem) {
    if (!suffix.empty()) {
        if (const auto* s = StripPath(stem..., suffix, ".png").find()) return s;
    }
    return StripPath(stem..., ".png").find();
}

// Any value other than "f" counts as male, an empty one included.
std::string_view gender_word(const QuilActor& a) { return a.gender == "f" ? "female" : "male"; }

/** Outfits have idle, walk and ride strips only. */
std::string_view outfit_anim(std::string_view anim) {
    if (anim == "idle" || anim == "walk" || anim == "ride") return anim;
    // Running borrows the walk strip; attacks and everything else show the outfit standing idle.
    return anim == "run" ? "walk" : "idle";
}

// NPCs take no animation here: the idle strip of their facing is tried, then the one facing down.
const QuilSpriteStrip& npc_strip(const QuilActor& a, std::string_view f) {
    const std::string_view art = QuilDefs::npc_art(a.npc_id);
    if (art.empty()) return EMPTY;
    if (const auto* s = StripPath("npc/", art, "_", f, "_idle.png").find()) return *s;
    return StripPath("npc/", art, "_down_idle.png").get();
}

const QuilSpriteStrip& monster_strip(const QuilActor& a, std::string_view anim, std::string_view f) {
    const std::string_view art = QuilDefs::monster_art(a.species);
    if (art.empty()) return EMPTY;
    // Hurt and death have no strips of their own in this lookup. A run tries run, walk and idle in
    // the actor's facing, and finally idle facing down.
    const std::string_view m = anim == "hurt" || anim == "death" ? "idle" : anim;
    if (const auto* s = StripPath("mon/", art, "_", f, "_", m, ".png").find()) return *s;
    if (m == "run") {
        if (const auto* s = StripPath("mon/", art, "_", f, "_walk.png").find()) return *s;
    }
    if (const auto* s = StripPath("mon/", art, "_", f, "_idle.png").find()) return *s;
    return StripPath("mon/", art, "_down_idle.png").get();
}

const QuilSpriteStrip* vip_strip(const QuilActor& a, std::string_view anim, std::string_view f, std::string_view sfx) {
    const std::string_view g = gender_word(a), v = outfit_anim(anim);
    // The facing outranks the animation: the actor's own facing is tried with the animation and
    // with idle before the search turns to "down".
    for (std::string_view d : {f, std::string_view("down")}) {
        if (const auto* s = with_and_without(sfx, "chars/", g, a.skin, "_", d, "_", v)) return s;
        // The idle strip was already tried just above, so a second look would find nothing new.
        if (v == "idle") continue;
        if (const auto* s = StripPath("chars/", g, a.skin, "_", d, "_idle.png").find()) return s;
    }
    return nullptr;
}

const QuilSpriteStrip* sect_strip(const QuilActor& a, std::string_view anim, std::string_view f, std::string_view sfx) {
    const std::string_view g = gender_word(a), v = outfit_anim(anim);
    const int n = QuilDefs::sect_skin_art(a.skin);
    for (std::string_view d : {f, std::string_view("down")}) {
        if (const auto* s = with_and_without(sfx, "chars/", g, "sect", n, "_", d, "_", v)) return s;
        if (v == "idle") continue;
        // Unlike vip_strip, the idle fallback here asks for the sword version as well.
        if (const auto* s = with_and_without(sfx, "chars/", g, "sect", n, "_", d, "_idle")) return s;
    }
    return nullptr;
}

const QuilSpriteStrip* colour_strip(const QuilActor& a, std::string_view anim, std::string_view f,
                                    std::string_view sfx) {
    if (a.skin.empty()) return nullptr;
    // The first entry for the skin settles the answer. If its idle strip is missing too, null
    // sends _choose on to plain_strip, without trying "down" in this colour.
    for (const auto& [skin, colour] : QuilDefs::TD_SKIN_ART) {
        if (skin != a.skin) continue;
        const std::string_view g = gender_word(a);
        if (const auto* s = with_and_without(sfx, "chars/", g, "skin", colour, "_", f, "_", anim)) return s;
        if (anim == "run") {
            if (const auto* s = StripPath("chars/", g, "skin", colour, "_", f, "_walk.png").find()) return s;
        }
        return StripPath("chars/", g, "skin", colour, "_", f, "_idle.png").find();
    }
    return nullptr;
}

const QuilSpriteStrip& plain_strip(const QuilActor& a, std::string_view anim, std::string_view f,
                                   std::string_view sfx) {
    const std::string_view g = gender_word(a);
    // Weapons other than the sword are drawn apart and swung over the idle body.
    if (anim == "atk" && a.has_weapon && a.weapon_type != 5) return StripPath("chars/", g, "_", f, "_idle.png").get();
    // The sword suffix counts only for the exact animation; the walk and idle fallbacks below go
    // without it.
    if (const auto* s = with_and_without(sfx, "chars/", g, "_", f, "_", anim)) return *s;
    if (anim == "run") {
        if (const auto* s = StripPath("chars/", g, "_", f, "_walk.png").find()) return *s;
    }
    if (const auto* s = StripPath("chars/", g, "_", f, "_idle.png").find()) return *s;
    return StripPath("chars/", g, "_down_idle.png").get();
}

}  // namespace

// True only for a living player with weapon type 5 who is idle, walking or running, with no attack
// time left and _loop_t below zero. During an attack the names are therefore built without the
// sword suffix.
bool QuilStripChoice::_sword_baked_wanted(const QuilActor& a, std::string_view anim) {
    return a.kind == "player" && a.has_weapon && a.weapon_type == 5 && !a.dead() && a._attack_t <= 0 &&
           a._loop_t < 0 && (anim == "idle" || anim == "walk" || anim == "run");
}

// Looks at the strip actually chosen, so an attack that fell back to a single-frame strip or one
// of another frame width answers false.
bool QuilStripChoice::_baked_atk(const QuilActor& a, const QuilSpriteStrip& s) {
    return a._anim() == "atk" && s.fw == 128 && s.frames > 1;
}

const QuilSpriteStrip& QuilStripChoice::_choose(const QuilActor& a, std::string_view anim, std::string_view f,
                                                bool sword) {
    if (a.kind == "npc") return npc_strip(a, f);
    if (a.kind == "monster") return monster_strip(a, anim, f);
    const std::string_view sfx = sword ? "_sword" : "";
    const QuilSpriteStrip* s = nullptr;
    // Each step runs only while nothing has been found, so a skin whose own art is missing still
    // ends up with a plain body.
    if (QuilDefs::is_vip_skin(a.skin)) s = vip_strip(a, anim, f, sfx);
    if (!s && QuilDefs::is_sect_skin(a.skin)) s = sect_strip(a, anim, f, sfx);
    if (!s) s = colour_strip(a, anim, f, sfx);
    return s ? *s : plain_strip(a, anim, f, sfx);
}

const QuilSpriteStrip& QuilStripChoice::_strip_for(const QuilActor& a, QuilStripMemo& m) {
    const std::string_view anim = a._anim(), f = a.sprite_facing();
    const bool sword = _sword_baked_wanted(a, anim);
    const bool other = a.has_weapon && a.weapon_type != 5;
    const std::string& art = a.kind == "npc" ? a.npc_id : a.species;
    // The key must cover everything _choose and its helpers read from the actor; a new input there
    // needs a field here, or a stale strip stays on screen. The generation guards the stored
    // pointer against changes in QuilStrips. The other weapon matters only during "atk", where
    // plain_strip picks the idle body for it, so swapping weapons at rest keeps the memo.
    if (m.answer && m.generation == QuilStrips::generation() && m.kind == a.kind && m.art_id == art &&
        m.gender == a.gender && m.skin == a.skin && m.anim == anim && m.facing == f && m.sword_suffix == sword &&
        (anim != "atk" || m.other_weapon == other)) {
        return *m.answer;
    }
    // A braced list is evaluated left to right, so the generation is read after _choose has done
    // its lookups.
    m = {a.kind, art, a.gender, a.skin, anim, f, sword, other, &_choose(a, anim, f, sword), QuilStrips::generation()};
    return *m.answer;
}

// Describes a still of the body: the first frame of an idle strip facing down, whatever the actor
// is doing or holding. The result is an empty object when not even the plain body has a strip, so
// callers must check for "tex".
eng::Json QuilStripChoice::body_frame(const QuilActor& a) {
    const std::string_view g = gender_word(a);
    const QuilSpriteStrip* s = nullptr;
    if (QuilDefs::is_vip_skin(a.skin)) s = StripPath("chars/", g, a.skin, "_down_idle.png").find();
    if (!s && QuilDefs::is_sect_skin(a.skin)) {
        s = StripPath("chars/", g, "sect", QuilDefs::sect_skin_art(a.skin), "_down_idle.png").find();
    }
    if (!s) s = StripPath("chars/", g, "_down_idle.png").find();
    if (!s) return eng::Json::object();
    return {{"tex", "assets/td/" + s->rel}, {"region", {0, 0, s->fw, s->fh}}};
}
