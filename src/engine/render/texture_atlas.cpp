/*
 * Packs pictures into the layers of one array texture and uploads them with their smaller mip
 * levels. add() checks the picture and pads its size, find() reserves a spot on a shelf, and
 * upload() writes the block at level 0 and then each level below. A layer is a stack of shelves
 * filled from left to right, and space once handed out is not taken back here. Each layer starts
 * with a white block in its corner, so the white coordinates hold in all of them.
 */
#include "engine/render/texture_atlas.h"

namespace eng {

namespace {

// Rounds up to a multiple of four, 33 to 36 while 36 stays. That allows two exact halvings, so
// MaxLevel must not exceed 2.
int round_up4(int v) { return (v + 3) & ~3; }

// A shelf taller than this many times a block is left for taller blocks while a new shelf fits.
constexpr int WasteNumerator = 3, WasteDenominator = 2;

}  // namespace

TextureAtlas::TextureAtlas(TextureStore& store) : _store(store) {
    _texture = _store.create_array(PageSize, PageSize, 1, MaxLevel);
    if (_texture) open_layer();
    _white_uv = {float(WhiteBlock) * 0.5f / float(PageSize), float(WhiteBlock) * 0.5f / float(PageSize)};
}

bool TextureAtlas::add_layer() {
    // The store grows before the bookkeeping does, so a failure leaves _layers matching the
    // texture's real layers.
    if (!_texture || int(_layers.size()) >= MaxLayers || !_store.add_layer(_texture)) return false;
    open_layer();
    return true;
}

void TextureAtlas::open_layer() {
    static const std::vector<uint8_t> white(WhiteSize * WhiteSize * 4, 255);
    Layer& l = _layers.emplace_back();
    // The first shelf starts behind the white block, and the rest of its row stays open to blocks
    // no taller than it.
    l.shelves.push_back({0, WhiteBlock, WhiteBlock});
    l.next_y = WhiteBlock;
    upload({int(_layers.size()) - 1, 0, 0}, WhiteBlock, WhiteBlock, WhiteSize, WhiteSize, white.data(), WhiteSize);
}

TextureAtlas::Spot TextureAtlas::find(int bw, int bh) {
    Shelf* best = nullptr;
    int best_layer = -1;
    for (size_t li = 0; li < _layers.size(); ++li) {
        for (Shelf& s : _layers[li].shelves) {
            if (s.height < bh || s.x + bw > PageSize) continue;
            if (!best || s.height < best->height) best = &s, best_layer = int(li);
        }
    }
    // For a block 20 high, a shelf of 28 is snug (56 <= 60) but one of 32 is not (64 > 60). A
    // loose shelf is still used when no layer has room for a new one, before another layer is
    // added.
    bool snug = best && best->height * WasteDenominator <= bh * WasteNumerator;
    if (!snug) {
        for (size_t li = 0; li < _layers.size(); ++li) {
            Layer& l = _layers[li];
            if (l.next_y + bh > PageSize) continue;
            // push_back may move the shelves and leave best dangling, so best has to be set again
            // before it is read.
            l.shelves.push_back({l.next_y, bh, 0});
            l.next_y += bh;
            best = &l.shelves.back(), best_layer = int(li);
            break;
        }
    }
    if (!best && add_layer()) {
        Layer& l = _layers.back();
        l.shelves.push_back({l.next_y, bh, 0});
        l.next_y += bh;
        best = &l.shelves.back(), best_layer = int(_layers.size()) - 1;
    }
    if (!best) return {};
    Spot spot{best_layer, best->x, best->y};
    best->x += bw;
    return spot;
}

Texture TextureAtlas::add(int w, int h, const uint8_t* rgba, int stride) {
    // stride counts texels, not bytes, so it can't be less than w.
    if (!_texture || !rgba || w <= 0 || h <= 0 || stride < w) return {};
    if (w > PageSize - 2 * Gutter || h > PageSize - 2 * Gutter) return {};
    const int bw = round_up4(w + 2 * Gutter), bh = round_up4(h + 2 * Gutter);
    Spot s = find(bw, bh);
    if (s.layer < 0) return {};
    upload(s, bw, bh, w, h, rgba, stride);
    return {_texture, w, h, s.layer, s.x + Gutter, s.y + Gutter, PageSize, PageSize};
}

void TextureAtlas::upload(const Spot& s, int bw, int bh, int w, int h, const uint8_t* rgba, int stride) {
    // Level 0: the picture with its edges repeated out to the block's rounded size.
    std::vector<uint8_t>& b0 = _block[0];
    b0.resize(size_t(bw) * size_t(bh) * 4);
    for (int y = 0; y < bh; ++y) {
        // Rows in the gutter and the rounding margin repeat the nearest picture row, which keeps
        // filtering at the edge from picking up a neighbouring block.
        const int sy = std::clamp(y - Gutter, 0, h - 1);
        const uint8_t* row = rgba + size_t(sy) * size_t(stride) * 4;
        uint8_t* out = b0.data() + size_t(y) * size_t(bw) * 4;
        for (int x = 0; x < bw; ++x) {
            const int sx = std::clamp(x - Gutter, 0, w - 1);
            std::copy_n(row + size_t(sx) * 4, 4, out + size_t(x) * 4);
        }
    }
    _store.update_texture(_texture, s.layer, 0, s.x, s.y, bw, bh, b0.data(), bw);
    // Blocks are 4-aligned, so each level is the 2x2 box filter of the one above, block by block.
    for (int level = 1; level <= MaxLevel; ++level) {
        const int pw = bw >> (level - 1), lw = bw >> level, lh = bh >> level;
        const std::vector<uint8_t>& src = _block[level - 1];
        std::vector<uint8_t>& dst = _block[level];
        dst.resize(size_t(lw) * size_t(lh) * 4);
        for (int y = 0; y < lh; ++y) {
            for (int x = 0; x < lw; ++x) {
                const uint8_t* a = src.data() + (size_t(2 * y) * size_t(pw) + size_t(2 * x)) * 4;
                const uint8_t* c = a + size_t(pw) * 4;
                uint8_t* o = dst.data() + (size_t(y) * size_t(lw) + size_t(x)) * 4;
                // Adding 2 rounds to nearest: 10, 11, 11, 11 sum to 43 and give 11 instead of 10.
                // Four times 255 still gives 255.
                for (int k = 0; k < 4; ++k) o[k] = uint8_t((a[k] + a[k + 4] + c[k] + c[k + 4] + 2) / 4);
            }
        }
        // The shifted offsets are exact only while block positions are multiples of four, which
        // also requires WhiteBlock to be one.
        _store.update_texture(_texture, s.layer, level, s.x >> level, s.y >> level, lw, lh, dst.data(), lw);
    }
}

}  // namespace eng
