// Ground tiles (every corner pattern of every terrain set), weapon pictures, flying swords,
// the character sheet's companions, the critters of the villages, and (props.cpp) the props.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "families.h"

namespace assetgen {

namespace {

constexpr int TILE = 64;

Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }

/** Repeatable noise in 0..1 on a 64 px period, so neighbouring tiles meet without seams. */
float noise(int x, int y, uint32_t seed) {
    // Masking with 63 wraps negative coordinates too, so x = -1 reads the same value as x = 63.
    uint32_t h = (uint32_t(x & 63) * 374761393u + uint32_t(y & 63) * 668265263u) ^ seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 1023) / 1023.0f;
}

// Blends the noise of the four surrounding points of an 8 px grid. The mask with 7 wraps the grid
// after 64 px: at x = 60 the value is halfway between column 56 and column 0, which is where the
// next tile starts. floor, not a plain cast, keeps cells below zero the same size.
float smooth_noise(float x, float y, uint32_t seed) {
    const int ix = int(std::floor(x / 8)), iy = int(std::floor(y / 8));
    const float fx = x / 8 - ix, fy = y / 8 - iy;
    auto n = [&](int a, int b) { return noise((a & 7) * 8, (b & 7) * 8, seed); };
    const float top = n(ix, iy) * (1 - fx) + n(ix + 1, iy) * fx;
    const float bot = n(ix, iy + 1) * (1 - fx) + n(ix + 1, iy + 1) * fx;
    return top * (1 - fy) + bot * fy;
}

// A new surface needs its own case in surface(); otherwise it falls through to the empty colour
// there.
enum class Surface { Grass, DarkGrass, Dirt, Stone, CaveFloor, CaveSlab, Swamp, Mud, Sand, Snow, Lava, Rock, Water };

// Mixes per-pixel grain with broader patches. Both are centred on zero, so the base colour stays
// the average; an amount of 0.12 shifts the shade by at most 0.06 + 0.09 = 0.15 either way.
// Positive shade darkens, hence the minus sign: high noise is lighter.
Rgba speckled(Rgba base, int x, int y, uint32_t seed, float amount) {
    const float n = noise(x, y, seed) - 0.5f;
    const float m = smooth_noise(float(x), float(y), seed + 7) - 0.5f;
    return base.shade(-(n * amount + m * amount * 1.5f));
}

/** Rounded paving stones on a 16 px grid with dark joints. */
Rgba paving(Rgba base, int x, int y, uint32_t seed) {
    const int row = (y & 63) / 16;
    // Odd rows shift by half a stone, and the wrap lets one stone cross the tile edge: in row 1, x
    // 56 to 63 is the left half of stone 0 and x 0 to 7 its right half, so both get the same tone.
    const int sx = (x + (row % 2) * 8) & 63;
    const float dx = float(sx % 16) - 7.5f, dy = float((y & 63) % 16) - 7.5f;
    // Distances from the stone's middle are 0.5, 1.5 and so on up to 7.5, so just the outermost
    // pixel ring passes 6.6, and two neighbouring stones make a joint 2 px wide.
    if (std::max(std::fabs(dx), std::fabs(dy)) > 6.6f) return base.shade(0.35f);
    // Sampled once per stone rather than per pixel, so a stone has one tone, up to 0.08 lighter or
    // darker.
    const float tone = noise((sx / 16) * 16, row * 16, seed) * 0.16f - 0.08f;
    return speckled(base.shade(tone), x, y, seed, 0.06f);
}

// Depends on the surface and the position within the tile alone, so two tiles showing the same
// surface continue each other. Each surface has its own seed, which keeps the two sides of a tile
// from sharing one grain.
Rgba surface(Surface s, int x, int y) {
    switch (s) {
    case Surface::Grass: return speckled(rgb(0.36f, 0.56f, 0.28f), x, y, 11, 0.12f);
    case Surface::DarkGrass: return speckled(rgb(0.25f, 0.45f, 0.22f), x, y, 12, 0.12f);
    case Surface::Dirt: return speckled(rgb(0.6f, 0.47f, 0.32f), x, y, 13, 0.1f);
    case Surface::Stone: return paving(rgb(0.64f, 0.62f, 0.58f), x, y, 14);
    case Surface::CaveFloor: return speckled(rgb(0.24f, 0.22f, 0.26f), x, y, 15, 0.14f);
    case Surface::CaveSlab: return paving(rgb(0.4f, 0.38f, 0.44f), x, y, 16);
    case Surface::Swamp: return speckled(rgb(0.28f, 0.38f, 0.26f), x, y, 17, 0.14f);
    case Surface::Mud: return speckled(rgb(0.38f, 0.32f, 0.24f), x, y, 18, 0.1f);
    case Surface::Sand: return speckled(rgb(0.84f, 0.74f, 0.52f), x, y, 19, 0.08f);
    case Surface::Snow: return speckled(rgb(0.9f, 0.93f, 0.96f), x, y, 20, 0.05f);
    case Surface::Lava: return speckled(rgb(0.85f, 0.32f, 0.1f), x, y, 21, 0.25f);
    case Surface::Rock: return speckled(rgb(0.3f, 0.24f, 0.22f), x, y, 22, 0.12f);
    case Surface::Water: {
        // The wave repeats every 32 px across and, through the factor 0.5, every 64 px down; both
        // fit the tile, so water has no seams.
        const float wave = std::sin((x + y * 0.5f) * 0.19634954f) * 0.04f;  // 2π / 32
        return speckled(rgb(0.24f, 0.48f, 0.66f), x, y, 23, 0.04f).shade(wave);
    }
    }
    return {};
}

// side0 is shown around corners whose bit is 0, side1 around corners whose bit is 1.
struct TileSet { const char* name; Surface side0, side1; };
const TileSet SETS[] = {
    {"grass_dirt", Surface::Grass, Surface::Dirt},         {"darkgrass_dirt", Surface::DarkGrass, Surface::Dirt},
    {"grass_stone", Surface::Grass, Surface::Stone},       {"cave_stone", Surface::CaveFloor, Surface::CaveSlab},
    {"swamp_mud", Surface::Swamp, Surface::Mud},           {"sand_dirt", Surface::Sand, Surface::Dirt},
    {"snow_stone", Surface::Snow, Surface::Stone},         {"lava_rock", Surface::Lava, Surface::Rock},
    {"water_grass", Surface::Water, Surface::Grass},
};

/** Corner bits in the order top-left, top-right, bottom-left, bottom-right. */
Image tile(const TileSet& set, int bits) {
    const float tl = (bits >> 3) & 1, tr = (bits >> 2) & 1, bl = (bits >> 1) & 1, br = bits & 1;
    Image img(TILE, TILE);
    img.fill_with([&](float fx, float fy) {
        const float u = fx / TILE, v = fy / TILE;
        // Weight of side1, blended from the four corners. Along a tile edge it depends on the two
        // corners of that edge alone, so tiles that agree on those corners meet. With bits 0100
        // just the top right corner is set: the weight is 1 there and 0.25 in the middle.
        const float w = (tl * (1 - u) + tr * u) * (1 - v) + (bl * (1 - u) + br * u) * v;
        // Noise moves the border by at most 0.15, so a corner keeps its own surface and patterns
        // 0000 and 1111 stay pure. The fixed seed 99 and the 64 px period make the wavy border
        // line up from tile to tile.
        const float edge = w + (smooth_noise(fx, fy, 99) - 0.5f) * 0.3f - 0.5f;
        const int x = int(fx), y = int(fy);
        const Rgba c = surface(edge > 0 ? set.side1 : set.side0, x, y);
        // A thin band on both sides of the border is darkened to draw the line between the
        // surfaces.
        return std::fabs(edge) < 0.035f ? c.shade(0.22f) : c;
    });
    return img;
}

void tiles(AssetSink& sink) {
    for (const auto& set : SETS)
        for (int bits = 0; bits < 16; ++bits) {
            std::string key;
            // Writes the bits from the highest down, so pattern 4 of the first set becomes
            // grass_dirt_0100.png, in the corner order that tile() reads.
            for (int i = 3; i >= 0; --i) key += char('0' + ((bits >> i) & 1));
            sink.picture(std::string("td/tiles/wang/") + set.name + "_" + key + ".png", tile(set, bits));
        }
}

Ink ink(Rgba c, float w = 2) { return {c, {0.08f, 0.06f, 0.05f, 1}, w}; }
const Rgba STEEL = rgb(0.86f, 0.89f, 0.93f), WOOD = rgb(0.45f, 0.28f, 0.14f), GOLD = rgb(0.95f, 0.76f, 0.3f);

/** Points along the 45° line from a grip toward the upper right. */
P2 along(P2 grip, float d) { return {grip.x + d * 0.7071f, grip.y - d * 0.7071f}; }
// Steps at right angles to along(): positive d goes to the lower right, negative to the upper
// left.
P2 across(P2 p, float d) { return {p.x + d * 0.7071f, p.y + d * 0.7071f}; }

// handle and blade are lengths along the diagonal from the grip. For dao, 18 + 98 = 116 puts the
// tip near (102, 26), inside the 128 px picture; longer values need a grip nearer the lower left
// corner. With curved set, the upper left side bulges to 1.6 times the width at 80 % of the blade.
Image straight_blade(P2 grip, float handle, float blade, float width, bool curved) {
    Image img(128, 128);
    const P2 guard = along(grip, handle), tip = along(grip, handle + blade);
    img.capsule(along(grip, -4), guard, 4, ink(WOOD));
    std::vector<P2> edge{across(guard, -width), across(along(guard, blade * 0.8f), curved ? -width * 1.6f : -width),
                         tip, across(along(guard, blade * 0.7f), width * 0.6f), across(guard, width)};
    img.polygon(edge, ink(STEEL));
    // Drawn last to cover the joint between handle and blade.
    img.capsule(across(guard, -width - 5), across(guard, width + 5), 3, ink(GOLD));
    return img;
}

Image spear() {
    Image img(128, 128);
    // The grip lies partway up the shaft, since the spear is held there: the butt is 50 behind it
    // and the point 112 ahead, near (125, 3), almost at the corner.
    const P2 grip{46, 82}, head = along(grip, 86);
    img.capsule(along(grip, -50), head, 3, ink(WOOD));
    img.polygon({across(head, -7), along(grip, 112), across(head, 7)}, ink(STEEL));
    img.circle(head, 4, ink(rgb(0.85f, 0.2f, 0.2f)));
    return img;
}

/** Aiming 45° below +x from its grip, as the rig holds it: the limbs run along the other diagonal
 *  and the string lies toward the upper left, behind the grip. */
Image bow() {
    Image img(128, 128);
    const P2 grip{72, 64};
    const float r = 52, aim = 0.7854f, half = 1.05f;
    // Set back from the grip by the full radius, so the arc passes through the grip at the angle
    // aim.
    const P2 centre{grip.x - r * std::cos(aim), grip.y - r * std::sin(aim)};
    const P2 end_a{centre.x + r * std::cos(aim - half), centre.y + r * std::sin(aim - half)};
    const P2 end_b{centre.x + r * std::cos(aim + half), centre.y + r * std::sin(aim + half)};
    // The string joins the two limb ends and is drawn first, so the limbs cover its ends. It runs
    // 52 * cos(1.05), about 26 px, from the centre, which is halfway back from the grip.
    img.capsule(end_a, end_b, 0.8f, {rgb(0.95f, 0.93f, 0.85f), {}, 0});
    img.arc(centre, r, 3.5f, aim - half, aim + half, ink(WOOD));
    img.capsule({grip.x - 6, grip.y + 6}, {grip.x + 6, grip.y - 6}, 4.5f, ink(rgb(0.3f, 0.18f, 0.1f)));
    return img;
}

Image fan() {
    Image img(128, 128);
    for (int i = 0; i <= 6; ++i) {
        // Ribs spread from -1.45 to -0.13 rad, upward and to the right of the pivot. The leaf and
        // the red arc use the same limits, so the three must change together.
        const float a = -1.45f + i * 0.22f;
        img.capsule({20, 108}, {20 + std::cos(a) * 92, 108 + std::sin(a) * 92}, 1.5f, ink(WOOD, 1));
    }
    // The pivot comes first, so the polygon closes into a sector. Steps half as wide as the ribs'
    // smooth the rim, and radius 94 covers rib ends at 92.
    std::vector<P2> leaf{{20, 108}};
    for (int i = 0; i <= 12; ++i) {
        const float a = -1.45f + i * 0.11f;
        leaf.push_back({20 + std::cos(a) * 94, 108 + std::sin(a) * 94});
    }
    img.polygon(leaf, ink(rgb(0.96f, 0.9f, 0.76f).with_alpha(0.95f)));
    img.arc({20, 108}, 70, 2, -1.45f, -0.13f, {rgb(0.8f, 0.3f, 0.3f), {}, 0});
    return img;
}

/** The rig's pictures by art name, and the sect-choice cards' pictures by weapon type. */
void weapons(AssetSink& sink) {
    struct Weapon { const char* art; Image img; };
    // Row order is the weapon type number: type 1 is dao, written as td/weapons/dao.png and
    // weapons/w1_g2.png. Reordering rows would give the cards the wrong pictures, and the loop
    // bound must match the row count.
    const Weapon all[] = {
        {"dao", straight_blade({20, 108}, 18, 98, 7, true)}, {"thuong", spear()},
        {"cung", bow()}, {"phidao", straight_blade({44, 84}, 14, 44, 5, false)},
        {"kiem", straight_blade({18, 110}, 18, 108, 4, false)}, {"quat", fan()},
    };
    for (int type = 1; type <= 6; ++type) {
        const auto& w = all[type - 1];
        sink.picture(std::string("td/weapons/") + w.art + ".png", w.img);
        sink.picture("weapons/w" + std::to_string(type) + "_g2.png", w.img);
    }
}

/** One flying sword pointing along +u from its pommel (u = 0) to its tip (u = 194), v across the
 *  blade; place() maps those onto the picture so one drawing serves every facing. */
template <typename Place>
void flying_sword(Image& img, Rgba glow, bool vertical, Place place) {
    const P2 centre = place(104, 0);
    // The ellipse takes its radii along the picture's axes and cannot go through place(), which is
    // why vertical has to swap them. Its centre at u = 104 with radius 94 spans 10 to 198; drawn
    // first, it glows from behind the sword.
    img.ellipse(centre, vertical ? 14 : 94, vertical ? 94 : 14, {glow.with_alpha(0.3f), {}, 0});
    img.polygon({place(44, -6), place(164, -5), place(194, 0), place(164, 5), place(44, 6)}, ink(STEEL));
    img.capsule(place(48, 0), place(188, 0), 1.2f, {glow, {}, 0});
    img.capsule(place(42, -18), place(42, 18), 4, ink(GOLD));
    img.capsule(place(8, 0), place(38, 0), 5, ink(glow.shade(0.45f)));
}

/** The rider stands on the blade: right (112, 37), left (88, 37), down (40, 120), up (39, 96). */
void flying_swords(AssetSink& sink) {
    struct Sword { const char* id; Rgba glow; };
    const Sword swords[] = {
        {"tanquang", rgb(0.62f, 0.92f, 1.0f)}, {"thanhphong", rgb(0.45f, 0.95f, 0.65f)},
        {"bichthuy", rgb(0.25f, 0.7f, 1.0f)},  {"tuha", rgb(0.82f, 0.45f, 1.0f)},
        {"kimlien", rgb(1.0f, 0.8f, 0.3f)},    {"huyetdiem", rgb(1.0f, 0.38f, 0.18f)},
        {"huyenbang", rgb(0.55f, 0.88f, 1.0f)}, {"tudien", rgb(0.68f, 0.38f, 1.0f)},
        {"kim_o", rgb(1.0f, 0.72f, 0.18f)},    {"thienmenh", rgb(1.0f, 0.9f, 0.6f)},
    };
    for (const auto& s : swords) {
        Image right(200, 64), down(80, 200), up(80, 200);
        flying_sword(right, s.glow, false, [](float u, float v) { return P2{u, 37 + v}; });
        flying_sword(down, s.glow, true, [](float u, float v) { return P2{40 + v, u}; });  // tip at the bottom
        // Counting down from 200 turns the sword around: the tip at u = 194 lands at y 6.
        flying_sword(up, s.glow, true, [](float u, float v) { return P2{40 - v, 200 - u}; });  // tip at the top
        // Strips of one frame: without their manifest rows a 200 x 64 picture would read as three
        // square frames.
        const std::string base = std::string("mounts/pk_") + s.id + "_";
        sink.strip(base + "right.png", {right}, 8.0);
        // Mirroring moves the rider's point with the picture: 112 of 200 becomes 88.
        sink.strip(base + "left.png", {right.mirrored()}, 8.0);
        sink.strip(base + "down.png", {down}, 8.0);
        sink.strip(base + "up.png", {up}, 8.0);
    }
}

Image bird(Rgba body, bool duck) {
    Image img(48, 40);  // facing right
    // Legs come before the body so that it covers their upper ends.
    img.capsule({20, 30}, {18, 38}, 1.5f, {rgb(0.9f, 0.6f, 0.2f), {}, 0});
    img.capsule({26, 30}, {28, 38}, 1.5f, {rgb(0.9f, 0.6f, 0.2f), {}, 0});
    img.ellipse({22, 24}, 15, 10, ink(body, 1.5f));
    img.circle({35, 13}, 7, ink(body, 1.5f));
    img.polygon({{41, 11}, {47, 14}, {41, 16}}, ink(rgb(0.95f, 0.65f, 0.15f), 1));
    img.circle({37, 11}, 1.4f, {rgb(0.05f, 0.05f, 0.05f), {}, 0});
    // One body serves both birds: a duck gets a green patch across the head, a chicken a red comb
    // on top.
    if (duck) img.ellipse({35, 12}, 7, 4, {rgb(0.2f, 0.5f, 0.3f), {}, 0});
    else img.polygon({{32, 6}, {35, 1}, {38, 6}}, ink(rgb(0.85f, 0.15f, 0.15f), 1));
    return img;
}

/** Decorations along the character sheet: a crane, a cloud wing, a fox and a horse. */
void companions(AssetSink& sink) {
    Image crane(96, 96);
    // Wings start under the body, which is drawn over their inner corners.
    crane.polygon({{48, 44}, {8, 20}, {30, 52}}, ink(rgb(0.96f, 0.96f, 0.94f)));
    crane.polygon({{48, 44}, {88, 20}, {66, 52}}, ink(rgb(0.96f, 0.96f, 0.94f)));
    crane.ellipse({48, 52}, 14, 9, ink(rgb(0.97f, 0.97f, 0.95f)));
    crane.capsule({58, 48}, {70, 30}, 2.5f, ink(rgb(0.97f, 0.97f, 0.95f), 1.5f));
    crane.circle({71, 28}, 4, ink(rgb(0.85f, 0.15f, 0.15f), 1.5f));
    sink.picture("companions/mount_crane.png", crane);
    Image cloud(96, 96);
    // The circles are 17 apart with radius 16, so they merge into one cloud, and every second one
    // sits 10 higher. Starting from 22.0f and 56.0f makes the sums float, as braces refuse a
    // conversion from int.
    for (int i = 0; i < 4; ++i) cloud.circle({22.0f + i * 17, 56.0f - (i % 2) * 10}, 16, ink(rgb(0.92f, 0.95f, 1.0f)));
    sink.picture("companions/wing_cloud.png", cloud);
    Image fox(96, 96);
    fox.capsule({20, 66}, {8, 44}, 7, ink(rgb(0.95f, 0.55f, 0.2f)));
    fox.ellipse({46, 64}, 22, 13, ink(rgb(0.95f, 0.55f, 0.2f)));
    fox.circle({70, 50}, 12, ink(rgb(0.95f, 0.58f, 0.22f)));
    fox.polygon({{62, 42}, {64, 28}, {70, 40}}, ink(rgb(0.95f, 0.55f, 0.2f)));
    fox.polygon({{72, 40}, {78, 28}, {79, 42}}, ink(rgb(0.95f, 0.55f, 0.2f)));
    sink.picture("companions/pet_fox.png", fox);
    Image horse(96, 96);
    // Legs start at y 60 behind the body, which hides their tops.
    for (int i = 0; i < 4; ++i) horse.capsule({28.0f + i * 12, 60}, {28.0f + i * 12, 86}, 3.5f, ink(rgb(0.45f, 0.3f, 0.2f)));
    horse.ellipse({46, 56}, 26, 13, ink(rgb(0.55f, 0.36f, 0.22f)));
    horse.capsule({68, 50}, {78, 30}, 6, ink(rgb(0.55f, 0.36f, 0.22f)));
    horse.ellipse({82, 30}, 9, 6, ink(rgb(0.55f, 0.36f, 0.22f)));
    sink.picture("companions/mount_horse.png", horse);
}

void critters(AssetSink& sink) {
    sink.picture("td/critters/duck.png", bird(rgb(0.95f, 0.92f, 0.82f), true));
    sink.picture("td/critters/chicken_white.png", bird(rgb(0.97f, 0.96f, 0.93f), false));
    sink.picture("td/critters/chicken_brown.png", bird(rgb(0.62f, 0.4f, 0.22f), false));
}

}  // namespace

// The steps share nothing but the sink and none reads what another wrote; write_props comes from
// props.cpp and runs as part of this call.
void write_world(AssetSink& sink) {
    tiles(sink);
    weapons(sink);
    flying_swords(sink);
    companions(sink);
    critters(sink);
    write_props(sink);
}

}  // namespace assetgen
