#pragma once
// Which strip a character shows for its kind, look, animation and facing, walking the fallback
// chains of every family (NPC, monster, VIP outfit, sect outfit, colour outfit, plain body).
// Paths are put together in a fixed buffer and looked up in the strip cache, and each actor keeps
// its last answer with everything the choice read, so an unchanged actor costs a few comparisons.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "game/world/quil_strips.h"

class QuilActor;

/** The inputs of an actor's last strip choice and its answer. */
struct QuilStripMemo {
    std::string kind;
    std::string art_id;        /**< npc_id or species */
    std::string gender;
    std::string skin;
    std::string_view anim;     /**< static names */
    std::string_view facing;
    bool sword_suffix = false;
    bool other_weapon = false; /**< a held weapon that is not the sword (matters while attacking) */
    const QuilSpriteStrip* answer = nullptr;
    uint32_t generation = 0;   /**< of the strip cache the answer points into */
};

class QuilStripChoice {
public:
    QuilStripChoice() = delete;

    /** The strip to draw now; an empty one means the drawn figure. */
    static const QuilSpriteStrip& _strip_for(const QuilActor& a, QuilStripMemo& memo);
    /** Whether a "_sword" strip (the sheathed sword painted in) is wanted for the animation. */
    static bool _sword_baked_wanted(const QuilActor& a, std::string_view anim);
    /** Whether s is an attack strip with the swing painted in, shown now. */
    static bool _baked_atk(const QuilActor& a, const QuilSpriteStrip& s);
    /** {"tex": resource path, "region": [0, 0, fw, fh]} of the first "down" idle frame, or {}. */
    static eng::Json body_frame(const QuilActor& a);

private:
    static const QuilSpriteStrip& _choose(const QuilActor& a, std::string_view anim, std::string_view facing,
                                          bool sword);
};
