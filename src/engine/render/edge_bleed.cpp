/*
 * Spreads the colour of visible texels into fully transparent neighbours, one ring per pass and in
 * place, leaving alpha as it was.
 */
#include "engine/render/edge_bleed.h"

namespace eng {

void EdgeBleed::apply(Image& img) {
    if (img.empty() || img.rgba.size() < size_t(img.width) * size_t(img.height) * 4) return;
    const int w = img.width, h = img.height;
    // 0: transparent and not yet coloured; 1: has a colour to lend.
    std::vector<uint8_t> known(size_t(w) * size_t(h));
    for (size_t i = 0; i < known.size(); ++i) known[i] = img.rgba[i * 4 + 3] > 0;
    std::vector<size_t> ring;
    for (int pass = 0; pass < Passes; ++pass) {
        ring.clear();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                size_t i = size_t(y) * size_t(w) + size_t(x);
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        size_t j = size_t(ny) * size_t(w) + size_t(nx);
                        if (!known[j]) continue;
                        for (int k = 0; k < 3; ++k) sum[k] += img.rgba[j * 4 + size_t(k)];
                        ++n;
                    }
                }
                // No coloured neighbour yet; a later pass may reach this texel.
                if (n == 0) continue;
                // Integer mean of the n coloured neighbours, rounded down: 10, 20 and 25 give 18.
                for (int k = 0; k < 3; ++k) img.rgba[i * 4 + size_t(k)] = uint8_t(sum[k] / n);
                ring.push_back(i);
            }
        }
        if (ring.empty()) break;
        // Marked only after the full scan, so texels filled in this pass do not feed each other
        // and scan order cannot skew the result.
        for (size_t i : ring) known[i] = 1;
    }
}

}  // namespace eng
