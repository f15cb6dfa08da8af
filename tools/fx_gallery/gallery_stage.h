#pragma once
// The gallery's stand-in world: a y-sorted node placed as the world view's camera places itself
// (over the base canvas when a tribulation sky is shown, which the layer places from it),
// a flat gridded ground at z −10, opaque figures at z 0 on the effect's origin and on its targets,
// and a real effects layer. One record is spawned through the real call and the tree is stepped
// to each asked age in steps of at most 1/60 s, a manual clock advancing with them.
#include <climits>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/render/image.h"
#include "engine/scene/scene_tree.h"
#include "gallery_options.h"

namespace eng {
class FontLibrary;
class GlRenderer;
class Gui;
}  // namespace eng

class QuilFxLayer;

namespace fx_gallery {

class LabelBand;

/** Commands recorded per canvas of the layer in the last drawing. */
struct Counts {
    size_t ground = 0, glow = 0, strips = 0, main = 0;
};

class Stage {
public:
    /** Height of the label band of a sheet cell, px of the cell; ink is not counted there. */
    static constexpr float BAND = 26.0f;

    Stage(eng::FontLibrary& fonts, const Options& options);
    ~Stage();

    /** Empties the layer, reseeds it and sets the age back to 0. */
    void clear();
    /** Spawns one record of kind; false for a kind the gallery does not know. It shows from the
     *  first step on, as in the client. */
    bool spawn(const std::string& kind);
    /** The spawned record's lifetime, s (0 when the spawn made nothing, e.g. a missing picture). */
    double lifetime() const { return _lifetime; }
    /** Steps the tree until the record's age is t (never backwards). */
    void age_to(double t);
    /** The tribulation sky's poses (gallery_trib.cpp): how many the options ask for, and the
     *  i-th written on the paused layer; its label names the posed fields. */
    size_t trib_poses() const;
    std::string pose_trib(size_t i);
    double age() const { return _age; }
    /** Shows text in the label band (empty: no band); shrink: how many times smaller the cell
     *  is drawn than the canvas, so the band keeps its size in the cell. */
    void set_label(const std::string& text, float shrink);
    /** Draws the frame at px pixels and reads it back. */
    bool render(eng::GlRenderer& renderer, eng::Vec2 px, eng::Image& out);
    Counts counts() const;
    eng::Vec2 canvas() const { return _canvas; }

private:
    void build_world();
    /** The sky of player 1 at the options' point through the calls of the options' phase. */
    void spawn_trib();

    Options _o;
    eng::Vec2 _canvas;           /**< canvas size: the asked picture size */
    eng::Clock _clock{eng::ClockMode::Manual};
    eng::SceneTree _tree;
    std::unique_ptr<eng::Gui> _gui;
    QuilFxLayer* _layer = nullptr;
    LabelBand* _label = nullptr;
    double _lifetime = 0.0;
    double _age = 0.0;
};

/** Pixels of a that differ from b by more than a small tolerance, in rows y0 to y1 − 1. */
size_t ink(const eng::Image& a, const eng::Image& b, int y0 = 0, int y1 = INT_MAX);

}  // namespace fx_gallery
