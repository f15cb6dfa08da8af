#pragma once
// The drawing kit's card: each routine of the kit drawn once in a labelled grid, on a dark
// ground, for a look at the effects' common shapes.
#include "engine/render/image.h"

namespace eng {
class FontLibrary;
class GlRenderer;
}  // namespace eng

namespace fx_gallery {

/** Renders the card at w × h px into out; false when the frame cannot be read back. */
bool render_card(eng::GlRenderer& renderer, eng::FontLibrary& fonts, int w, int h, eng::Image& out);

}  // namespace fx_gallery
