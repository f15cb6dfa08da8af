/*
 * Reads the outfit and the mount to show from a player's state, and finds a still picture for a
 * character. The picture search goes from the most specific idle strip to the plain body and then
 * to packaged portraits. Each step signals failure with an invalid region, which lets the next one
 * run, and the last result is returned even if it is invalid.
 */
#include "game/world/quil_world_looks.h"

#include "engine/io/resources.h"
#include "game/defs/quil_defs.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_strips.h"

namespace {

/** The first frame of a strip as a region of its picture; invalid when the strip is missing. */
eng::TextureRegion _first_frame(const std::string& rel) {
    const QuilSpriteStrip& s = QuilStrips::strip(rel);
    if (s.empty()) return {};
    return {s.tex, {0, 0, float(s.fw), float(s.fh)}};
}

eng::TextureRegion picture(std::string_view path) { return {QuilStyle::tex(path), {}}; }

std::string_view colour_art(std::string_view skin) {
    for (const auto& [id, colour] : QuilDefs::TD_SKIN_ART) {
        if (id == skin) return colour;
    }
    return {};
}

}  // namespace

std::string QuilWorldLooks::skin_of(const eng::Json& state) {
    const eng::Json& visual = eng::read_any(state, "visual");
    if (visual.is_object() && eng::has_key(visual, "skin")) return eng::read_str(visual, "skin", "");
    return eng::read_str(state, "skin", "");
}

std::string QuilWorldLooks::mount_of(const eng::Json& state) {
    // Whatever its id, a mount shows as the flying sword on the own character.
    const bool mounted = !eng::read_str(eng::read_obj(state, "visual"), "mount", "").empty() ||
                         !eng::read_str(state, "mount", "").empty() || eng::read_bool(state, "flying");
    return mounted ? "sword" : "";
}

eng::TextureRegion QuilWorldLooks::char_tex(int sect, std::string_view gender, int robe_tier, std::string_view skin,
                                            int branch) {
    (void)robe_tier;
    (void)branch;
    const std::string word = gender == "f" ? "female" : "male";
    const std::string g = gender == "f" ? "f" : "m";
    const std::string s(skin);
    eng::TextureRegion r;
    if (QuilDefs::is_vip_skin(skin)) r = _first_frame("chars/" + word + s + "_down_idle.png");
    if (!r.valid() && QuilDefs::is_sect_skin(skin)) {
        // For a male character and art number 3 this asks for "chars/malesect3_down_idle.png".
        r = _first_frame("chars/" + word + "sect" + std::to_string(QuilDefs::sect_skin_art(skin)) + "_down_idle.png");
    }
    if (!r.valid() && !colour_art(skin).empty()) {
        r = _first_frame("chars/" + word + "skin" + std::string(colour_art(skin)) + "_down_idle.png");
    }
    // An unknown skin, or one whose strip is missing, ends at the plain body. The portraits
    // further down, the skin's own included, are therefore reached only when this strip is missing
    // too.
    if (!r.valid()) r = _first_frame("chars/" + word + "_down_idle.png");
    if (!r.valid() && !skin.empty() && QuilDefs::is_valid_skin(g, skin)) {
        // The skin id came from the server: only a plain id may become a file name.
        if (auto path = eng::Resources::packaged().guarded_path("assets/chars/skin_", skin, "_" + g + ".png")) {
            r = picture(*path);
        }
    }
    if (r.valid()) return r;
    if (sect == 0) {
        r = picture("assets/chars/mortal_" + g + ".png");
        if (r.valid()) return r;
        // Sect 0 without a portrait of its own borrows that of sect 1; other sects go straight to
        // the last line.
        sect = 1;
    }
    return picture("assets/chars/sect" + std::to_string(sect) + "_" + g + ".png");
}
