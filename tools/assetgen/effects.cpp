// Effect strips (one row of equal cells, played once at 12 frames per second), the hit
// spark and the thunder bird's two wing poses.
#include <algorithm>
#include <cmath>
#include <string>

#include "families.h"

namespace assetgen {

namespace {

constexpr float TAU = 6.2831853f;
Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }
// Zero outline width makes Image::paint use the fill colour alone.
Ink flat(Rgba c) { return {c, {}, 0}; }
// The outline is the same colour moved 60 % of the way to white, which gives a bright rim; both
// parts share the alpha so they fade together.
Ink glow(Rgba c, float a) { return {c.with_alpha(a), c.shade(-0.6f).with_alpha(a), 2}; }

// Picks the drawing recipe in cell. Strips that share a look differ in colour, size and frame
// count.
enum class Look { Slash, Bolt, Burst, Pillar, Ring, Arrow, Petals };

struct Strip {
    const char* name;
    int frames, width, height;  ///< drawn size in px; cells are made at half of it
    bool feet;                  ///< anchored at the bottom edge
    Look look;
    Rgba colour;
};

// The name becomes the file fx/fx_<name>.png. The first row gives cells of 160 x 125 (251 / 2
// rounds down) and, with 13 frames, a sheet of 2080 x 125.
const Strip STRIPS[] = {
    {"kim_basic_slash", 13, 320, 251, false, Look::Slash, rgb(1.0f, 0.86f, 0.45f)},
    {"kim_projectile", 8, 260, 110, false, Look::Bolt, rgb(1.0f, 0.86f, 0.45f)},
    {"kim_aoe", 14, 400, 331, true, Look::Ring, rgb(1.0f, 0.86f, 0.45f)},
    {"moc_basic", 14, 280, 264, true, Look::Petals, rgb(0.45f, 0.92f, 0.5f)},
    {"moc_aoe", 14, 420, 461, true, Look::Pillar, rgb(0.45f, 0.92f, 0.5f)},
    {"thuy_basic", 8, 340, 89, false, Look::Bolt, rgb(0.4f, 0.7f, 1.0f)},
    {"thuy_aoe", 14, 480, 201, true, Look::Ring, rgb(0.4f, 0.7f, 1.0f)},
    {"hoa_basic", 10, 300, 129, false, Look::Bolt, rgb(1.0f, 0.45f, 0.2f)},
    {"hoa_aoe", 16, 450, 354, true, Look::Pillar, rgb(1.0f, 0.45f, 0.2f)},
    {"tho_basic", 13, 460, 264, true, Look::Burst, rgb(0.85f, 0.62f, 0.35f)},
    {"tho_aoe", 14, 490, 281, true, Look::Ring, rgb(0.85f, 0.62f, 0.35f)},
    {"crescent_slash", 13, 340, 265, false, Look::Slash, rgb(0.9f, 0.95f, 1.0f)},
    {"golden_arrow", 8, 300, 89, false, Look::Arrow, rgb(1.0f, 0.82f, 0.35f)},
    {"hit", 6, 180, 110, false, Look::Burst, rgb(1.0f, 0.9f, 0.7f)},
    {"crit_burst", 14, 320, 257, false, Look::Burst, rgb(1.0f, 0.55f, 0.25f)},
    {"heal", 13, 340, 237, true, Look::Petals, rgb(0.5f, 1.0f, 0.6f)},
    {"buff_aura", 14, 250, 302, true, Look::Pillar, rgb(0.95f, 0.85f, 0.45f)},
    {"levelup", 16, 210, 274, true, Look::Pillar, rgb(1.0f, 0.9f, 0.5f)},
    {"ceremony_pillar", 15, 290, 393, true, Look::Pillar, rgb(0.75f, 0.9f, 1.0f)},
    {"ground_fire", 12, 400, 212, true, Look::Ring, rgb(1.0f, 0.45f, 0.15f)},
    {"vortex", 14, 380, 334, true, Look::Ring, rgb(0.65f, 0.5f, 1.0f)},
    {"ice_pillar", 14, 380, 310, true, Look::Pillar, rgb(0.65f, 0.9f, 1.0f)},
    {"blossom_burst", 14, 420, 461, true, Look::Petals, rgb(1.0f, 0.6f, 0.75f)},
    {"golden_discs", 16, 380, 317, true, Look::Ring, rgb(1.0f, 0.8f, 0.3f)},
    {"flame_pillar", 13, 240, 323, true, Look::Pillar, rgb(1.0f, 0.5f, 0.2f)},
    {"meteor", 14, 440, 385, true, Look::Burst, rgb(1.0f, 0.5f, 0.25f)},
};

/** One cell at progress t in 0..1: grows quickly, fades out over the second half. */
Image cell(const Strip& s, float t) {
    // The same integer halving is used for the sheet in write_effects; the two must agree or cells
    // would overlap or leave gaps.
    const int w = s.width / 2, h = s.height / 2;
    Image img(w, h);
    // fade holds at 1 until t = 0.5 and then falls evenly; grow starts fast and slows down. At t =
    // 0.25 they are 1 and 0.4375, at t = 0.75 they are 0.5 and 0.9375.
    const float fade = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2, grow = 1 - (1 - t) * (1 - t);
    const P2 mid{w / 2.0f, h / 2.0f}, base{w / 2.0f, h * 0.85f};
    // Based on the shorter side, so round shapes fit into wide, low cells.
    const float r = std::min(w, h) * 0.45f;
    switch (s.look) {
    case Look::Slash:
        // A stroke 2 radians long that turns by 1.2 radians as it grows, from -2.2..-0.2 towards
        // -1.0..1.0. As y points down, negative angles lie above the centre. The added 1 keeps the
        // stroke visible while it thins.
        img.arc(mid, r * (0.6f + 0.3f * grow), r * 0.12f * fade + 1, -2.2f + grow * 1.2f, -0.2f + grow * 1.2f,
                glow(s.colour, 0.9f * fade));
        break;
    case Look::Bolt:
    case Look::Arrow: {
        // The head travels from 15 % to 85 % of the width, dragging a fainter trail that starts at
        // 5 %. The trail is drawn first so the head covers its end.
        const float x = w * (0.15f + 0.7f * grow);
        img.capsule({w * 0.05f, mid.y}, {x, mid.y}, h * 0.08f, flat(s.colour.with_alpha(0.35f * fade)));
        if (s.look == Look::Arrow)
            img.polygon({{x + h * 0.3f, mid.y}, {x - h * 0.1f, mid.y - h * 0.22f}, {x - h * 0.1f, mid.y + h * 0.22f}},
                        glow(s.colour, fade));
        else
            img.circle({x, mid.y}, h * 0.3f, glow(s.colour, fade));
        break;
    }
    case Look::Burst:
        for (int i = 0; i < 10; ++i) {
            // Ten rays 36 degrees apart; adding t twists the whole star by up to one radian during
            // the effect.
            const float a = i * TAU / 10 + t;
            img.capsule(mid, {mid.x + std::cos(a) * r * grow, mid.y + std::sin(a) * r * grow}, r * 0.06f + 1,
                        flat(s.colour.with_alpha(fade)));
        }
        // The core shrinks while the rays lengthen, and is drawn last to cover the point where
        // they meet.
        img.circle(mid, r * 0.35f * (1 - t) + 1, glow(s.colour, fade));
        break;
    case Look::Pillar:
        // The left edge moves out by half of the width's growth, which keeps the column centred.
        // Fully grown, it spans 5 % to 95 % of the height.
        img.rect(w * (0.5f - 0.16f * grow), h * (1 - 0.95f * grow), w * 0.32f * grow + 1, h * 0.9f * grow, w * 0.1f,
                 glow(s.colour, 0.7f * fade));
        img.ellipse(base, w * 0.4f * grow + 1, h * 0.07f + 1, glow(s.colour, 0.6f * fade));
        break;
    case Look::Ring:
        // The arc stops just short of a full turn, and its round end caps close the gap. The
        // circle is centred low in the cell, so its lower part can fall outside, where
        // Image::blend drops it.
        img.arc(base, w * 0.42f * grow + 2, 3 + 4 * fade, 0, TAU * 0.999f, glow(s.colour, fade));
        img.ellipse(base, w * 0.3f * grow + 1, h * 0.1f * grow + 1, flat(s.colour.with_alpha(0.3f * fade)));
        break;
    case Look::Petals:
        for (int i = 0; i < 7; ++i) {
            // Seven petals turn by up to 2 radians while their centre rises half a cell. The
            // factor 0.4 on the sine flattens their orbit so it looks tilted.
            const float a = i * TAU / 7 + t * 2;
            const P2 p{base.x + std::cos(a) * r * grow, base.y - h * 0.5f * grow + std::sin(a) * r * 0.4f};
            img.ellipse(p, r * 0.14f + 1, r * 0.08f + 1, glow(s.colour, fade));
        }
        break;
    }
    return img;
}

/** The thunder bird in side view flying toward +x (head and beak at the right, tail at the left),
 *  its body centred at 53 % of the width and 58 % of the height; the wings raised or lowered. */
void thunder_bird(AssetSink& sink, bool wings_up) {
    Image img(256, 256);
    const Rgba wing = rgb(0.7f, 0.75f, 1.0f), body = rgb(0.9f, 0.92f, 1.0f);
    const float x = 136, y = 148;             // the body's centre
    // y grows downwards, so -1 puts the wings above the body.
    const float d = wings_up ? -1.0f : 1.0f;  // the side of the body the wings reach to
    // A wing from the shoulder, its tip `reach` px out and `sweep` px back.
    const auto wing_shape = [&](float reach, float sweep, float root) {
        // Every y offset is multiplied by d, so one outline serves both poses. The near wing
        // reaches 124 px up, to y = 24, but 98 px down, to y = 246: a reach of 124 there would
        // leave the 256 px picture.
        return std::vector<P2>{{x + root, y + 4 * d},          {x + root - 36, y + 4 * d},
                               {x - sweep, y + reach * d},      {x - sweep + 40, y + (reach - 10) * d},
                               {x + root - 8, y + 0.66f * reach * d}, {x + root + 12, y + 34 * d}};
    };
    // Drawing order is the layering: far wing, tail, body, head, beak, eye, then the near wing on
    // top. The far wing is also darkened by 30 %.
    img.polygon(wing_shape(wings_up ? 104 : 84, 44, 28), glow(wing.shade(0.3f), 0.7f));  // the far wing, behind
    img.polygon({{x - 40, y - 4}, {x - 106, y - 24}, {x - 92, y + 2}, {x - 108, y + 26}, {x - 40, y + 10}},
                glow(wing, 0.8f));  // the tail
    img.ellipse({x, y}, 48, 19, glow(body, 1));
    img.circle({x + 52, y - 12}, 16, glow(body, 1));
    img.polygon({{x + 64, y - 18}, {x + 96, y - 8}, {x + 64, y - 2}}, glow(rgb(1.0f, 0.85f, 0.4f), 1));  // the beak
    img.circle({x + 57, y - 16}, 3, flat(rgb(0.1f, 0.12f, 0.3f)));
    img.polygon(wing_shape(wings_up ? 124 : 98, 66, 14), glow(wing, 0.85f));  // the near wing
    // Saved through picture and not strip, so the two poses get no manifest entry although they
    // lie under td/.
    sink.picture(std::string("td/fx/loi_dieu_energy_") + (wings_up ? "up" : "down") + ".png", img);
}

}  // namespace

void write_effects(AssetSink& sink) {
    for (const auto& s : STRIPS) {
        Image sheet((s.width / 2) * s.frames, s.height / 2);
        // Samples each cell at the middle of its time slot, so t stays strictly between 0 and 1.
        // With 8 frames it runs from 0.0625 to 0.9375, and the last cell still has a fade of 0.125
        // instead of being blank.
        for (int i = 0; i < s.frames; ++i) sheet.blit(cell(s, (i + 0.5f) / s.frames), i * (s.width / 2), 0);
        sink.picture(std::string("fx/fx_") + s.name + ".png", sheet);
    }
    Image hit(64, 64);
    for (int i = 0; i < 8; ++i) {
        // Even spokes point along the axes and are 30 px long; odd ones are diagonal and 18 px,
        // giving a star with four long points.
        const float a = i * TAU / 8, r = i % 2 ? 18 : 30;
        hit.capsule({32, 32}, {32 + std::cos(a) * r, 32 + std::sin(a) * r}, 3, flat(rgb(1, 0.9f, 0.7f)));
    }
    hit.circle({32, 32}, 9, flat(rgb(1, 1, 0.95f)));
    sink.picture("fx/hit.png", hit);
    thunder_bird(sink, true);
    thunder_bird(sink, false);
}

}  // namespace assetgen
