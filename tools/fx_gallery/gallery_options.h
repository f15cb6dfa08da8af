#pragma once
// The effect gallery's command line: which effects, at which ages, where, and how the pictures
// are laid out. Every option is "--name=value" or a bare flag.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace fx_gallery {

struct Options {
    std::vector<std::string> kinds;  /**< --kind= (repeatable) or --all */
    std::vector<double> ks;          /**< --k=: poses as progress 0..1 */
    std::vector<double> ts;          /**< --t=: poses as ages in s (used when --k= is absent) */
    eng::Vec2 pos{1000, 900};        /**< --pos=: the effect's origin (the caster's feet) */
    std::optional<eng::Vec2> to;     /**< --to=: the end point; default pos + (300, 0) */
    std::vector<eng::Vec2> targets;  /**< --targets=x,y;x,y;… */
    std::optional<eng::Vec2> cam;    /**< --cam=: the camera point; default pos (or the formation's) */
    bool raised = false;             /**< --raised: the effect starts 62 px above pos */
    int dir = 1;
    float scale = 1.0f;
    std::optional<eng::Color> color; /**< --color=r,g,b[,a]; default: the spawn call's own */
    int wt = 5;
    /** --clone=<resource path>[:x,y,w,h]: the spirit clone's body picture; --clone= empty gives the
     *  orb; absent, a fresh male actor's body frame. */
    std::optional<std::string> clone;
    std::vector<double> clone_region;  /**< the x,y,w,h after the path's ":"; empty for none */
    uint64_t seed = 1;
    float zoom = 0.5f;
    int w = 1280, h = 720;           /**< picture (or sheet) size in px */
    std::string out = "screenshots-fx";
    bool sheet = false;              /**< one contact sheet per kind, poses in a labelled grid */
    bool card = false;               /**< --card: each drawing-kit routine once, in a labelled grid */

    // The tribulation sky (--kind=trib): the calls that make it, then the fields each pose writes
    // on the paused layer, as the self-test does (the i-th pose takes each list's i-th value, or
    // its last). --t= poses the sky's age.
    std::string phase = "gather";    /**< --phase=gather|strike|end|fail */
    bool phu = false;                /**< --phu: the shield is up */
    bool blocked = false;            /**< --blocked: the strike is blocked */
    int bolt = 1, bolts = 10;        /**< --bolt=, --bolts= */
    std::vector<double> end_ts;      /**< --end_t= */
    std::vector<double> shatter_ts;  /**< --shatter_t= */
    std::vector<double> bolt_ts;     /**< --bolt_t= */
};

/** The options, or an error text in `error` (an unknown option or a malformed value). */
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);

/** Every kind the gallery can show. */
const std::vector<std::string>& all_kinds();

}  // namespace fx_gallery
