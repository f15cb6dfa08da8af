// Prop pictures under td/props/: every picture stands on its foot at the bottom centre, as the
// prop renderer draws it upward from the prop's foot point. Six house styles, a pine and a peach
// tree (which sway and stand in planters), and the festival, market and sect props of the
// village, the town and the assembly. Kinds the renderer draws as shapes get no picture.
#include <cmath>
#include <string>
#include <vector>

#include "families.h"

namespace assetgen {

namespace {

Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }
// Pairs a fill with one near-black brown outline, so the outlined props share the same line; w is
// its width. world.cpp has its own rgb, ink and WOOD, with slightly different browns, and the
// anonymous namespaces keep the two sets apart, so a change here does not reach the weapons or
// critters.
Ink ink(Rgba c, float w = 2) { return {c, {0.1f, 0.07f, 0.05f, 1}, w}; }
// Width 0 leaves the outline out, which suits thin details laid over a shape that already has one.
Ink flat(Rgba c) { return {c, {}, 0}; }

const Rgba WOOD = rgb(0.45f, 0.29f, 0.15f), DARK_WOOD = rgb(0.3f, 0.19f, 0.1f), STONE = rgb(0.6f, 0.58f, 0.54f);
const Rgba RED = rgb(0.78f, 0.2f, 0.15f), GOLD = rgb(0.95f, 0.76f, 0.3f), BRONZE = rgb(0.66f, 0.46f, 0.22f);
const Rgba STRAW = rgb(0.86f, 0.72f, 0.38f), PEACH = rgb(1.0f, 0.7f, 0.8f), LEAF = rgb(0.3f, 0.55f, 0.28f);

struct HouseStyle {
    const char* name;
    Rgba wall, roof;
    bool two_storey;
};

/** A house on a stone footing: walls, a door, lit windows and an upswept tiled roof. */
Image house(const HouseStyle& s) {
    Image img(256, 224);
    // Both heights end the walls at y 208, two pixels inside the footing that starts at 206, so
    // only the top moves: 120 gives walls 88 high, 96 gives 112.
    const float wall_top = s.two_storey ? 96 : 120;
    img.rect(16, 206, 224, 16, 3, ink(STONE));
    img.rect(28, wall_top, 200, 208 - wall_top, 2, ink(s.wall));
    for (float x : {34.0f, 214.0f}) img.rect(x, wall_top, 8, 208 - wall_top, 1, ink(DARK_WOOD, 1));
    img.rect(110, 150, 36, 58, 2, ink(DARK_WOOD));
    for (float x : {52.0f, 170.0f}) img.rect(x, 144, 34, 30, 2, ink(rgb(1.0f, 0.86f, 0.5f)));
    if (s.two_storey) {
        img.polygon({{20, 104}, {236, 104}, {220, 90}, {36, 90}}, ink(s.roof.shade(0.1f)));
        for (float x : {70.0f, 150.0f}) img.rect(x, 100, 30, 22, 2, ink(rgb(1.0f, 0.86f, 0.5f)));
    }
    // The roof heights hang off these two values. One storey has eave 124 and ridge 40, so the
    // roof runs from y 58 down to 132 and overlaps the wall top at 120 by 12 pixels; it must be
    // drawn after the walls to hide that edge.
    const float eave = wall_top + 4, ridge = s.two_storey ? 14 : 40;
    img.polygon({{2, eave + 8}, {254, eave + 8}, {204, ridge + 18}, {52, ridge + 18}}, ink(s.roof));
    img.rect(46, ridge + 8, 164, 14, 5, ink(s.roof.shade(0.25f)));
    for (int i = 0; i < 6; ++i) {
        const float x = 40 + i * 36.0f;
        img.capsule({x, ridge + 28}, {x - 10, eave + 2}, 1.5f, flat(s.roof.shade(0.3f)));
    }
    return img;
}

/** Three stacked boughs on a trunk; the trunk's foot at the bottom centre. */
Image pine() {
    Image img(160, 256);
    img.rect(72, 180, 16, 76, 3, ink(DARK_WOOD));
    // Drawn from the bottom up, so each bough covers the tip of the one below. Bases fall at y
    // 200, 148 and 96 and tips at 104, 52 and 0, an overlap of 44 pixels; half-widths shrink 74,
    // 58, 42, and the negative shade makes higher boughs lighter.
    for (int i = 0; i < 3; ++i) {
        const float base = 200 - i * 52.0f, half = 74 - i * 16.0f;
        img.polygon({{80 - half, base}, {80 + half, base}, {80, base - 96}}, ink(rgb(0.16f, 0.4f, 0.24f).shade(-0.05f * i)));
    }
    return img;
}

/** A peach tree in blossom: a forked trunk under clusters of pink flowers. */
Image peach_tree() {
    Image img(224, 256);
    img.capsule({112, 254}, {112, 150}, 9, ink(DARK_WOOD));
    img.capsule({112, 170}, {70, 110}, 6, ink(DARK_WOOD));
    img.capsule({112, 160}, {156, 100}, 6, ink(DARK_WOOD));
    const P2 clusters[] = {{112, 70}, {64, 96}, {160, 92}, {84, 50}, {140, 48}, {40, 126}, {186, 124}, {112, 116}};
    for (const P2& c : clusters) img.circle(c, 34, ink(PEACH.shade(0.08f), 1.5f));
    // n counts on across the clusters, 0 to 31, so the angle keeps turning and no two clusters
    // repeat the same arrangement.
    int n = 0;
    // A second pass over the clusters, because flowers drawn in the first one would be covered by
    // the next overlapping circle.
    for (const P2& c : clusters)
        for (int k = 0; k < 4; ++k, ++n) {
            // The distance cycles through 10, 16 and 22, so a flower of radius 3.5 reaches at most
            // 25.5 from the middle and stays inside its cluster of radius 34. Every third flower,
            // the one at distance 10, takes the darker pink.
            const float a = 1.9f * float(n), r = 10.0f + float(n % 3) * 6.0f;
            img.circle({c.x + r * std::cos(a), c.y + r * std::sin(a)}, 3.5f,
                       flat(n % 3 ? rgb(1.0f, 0.86f, 0.9f) : rgb(0.93f, 0.42f, 0.58f)));
        }
    return img;
}

Image festival_lantern() {
    Image img(72, 176);
    // The pole, not the lantern, is centred: 33 + 6 / 2 = 36, half of the width 72. The lantern
    // hangs to the right of it from the arm.
    img.rect(33, 20, 6, 156, 2, ink(DARK_WOOD, 1));
    img.capsule({36, 24}, {60, 24}, 2, ink(DARK_WOOD, 1));
    img.ellipse({56, 62}, 14, 22, ink(RED));
    img.rect(46, 36, 20, 6, 2, ink(GOLD, 1));
    img.rect(46, 82, 20, 6, 2, ink(GOLD, 1));
    img.capsule({56, 90}, {56, 108}, 1.5f, flat(GOLD));
    return img;
}

Image herb_basket() {
    Image img(112, 80);
    // Sprigs come before the basket because they start at y 40, below the rim at 36, and the
    // basket hides their cut ends. Bottoms are 9 apart and tops 11, so they fan out: the first
    // leans 6 pixels left, the last 6 right.
    for (int i = 0; i < 7; ++i) img.capsule({28 + i * 9.0f, 40}, {22 + i * 11.0f, 10 + (i % 2) * 8.0f}, 3, ink(LEAF, 1));
    img.polygon({{12, 36}, {100, 36}, {88, 78}, {24, 78}}, ink(STRAW));
    for (int i = 0; i < 3; ++i) img.capsule({16, 48 + i * 10.0f}, {96, 48 + i * 10.0f}, 1, flat(STRAW.shade(0.3f)));
    return img;
}

Image spirit_kite() {
    Image img(128, 176);
    // The pole starts at y 60, behind the kite, whose lower corner reaches 96; drawn first, its
    // top end stays hidden.
    img.rect(61, 60, 6, 116, 2, ink(DARK_WOOD, 1));
    img.polygon({{64, 4}, {112, 44}, {64, 96}, {16, 44}}, ink(rgb(0.55f, 0.8f, 0.95f)));
    img.polygon({{64, 20}, {92, 44}, {64, 76}, {36, 44}}, ink(GOLD, 1));
    img.capsule({64, 96}, {40, 140}, 1.5f, flat(RED));
    return img;
}

Image haystack() {
    Image img(144, 120);
    // The lower mound ends at 78 + 42 = 120, exactly the picture height, so the stack rests on the
    // ground line.
    img.ellipse({72, 78}, 66, 42, ink(STRAW));
    img.ellipse({72, 44}, 42, 36, ink(STRAW.shade(-0.08f)));
    for (int i = 0; i < 9; ++i) img.capsule({20 + i * 13.0f, 108}, {28 + i * 12.0f, 52}, 1, flat(STRAW.shade(0.25f)));
    return img;
}

Image cart() {
    Image img(176, 120);
    // The shaft begins at x 110 inside the bed, which reaches 134, so the bed has to be drawn over
    // it.
    img.capsule({110, 60}, {172, 40}, 3, ink(WOOD));
    img.rect(14, 34, 120, 44, 3, ink(WOOD));
    for (int i = 0; i < 4; ++i) img.capsule({18, 44 + i * 10.0f}, {130, 44 + i * 10.0f}, 1, flat(DARK_WOOD));
    // Discs go from largest to smallest, since each one paints over the middle of the last: rim,
    // wooden face, hub. The wheel bottom lies at 92 + 26 = 118, leaving two pixels for the
    // outline.
    for (float x : {38.0f, 110.0f}) {
        img.circle({x, 92}, 26, ink(DARK_WOOD, 3));
        img.circle({x, 92}, 16, ink(WOOD, 1));
        img.circle({x, 92}, 4, ink(DARK_WOOD, 1));
    }
    return img;
}

Image jar() {
    Image img(72, 88);
    img.ellipse({36, 54}, 30, 32, ink(rgb(0.55f, 0.36f, 0.24f)));
    // The neck ends at y 24 and the belly starts at 22; the small overlap joins them without a
    // gap.
    img.rect(22, 8, 28, 16, 4, ink(rgb(0.5f, 0.32f, 0.2f)));
    img.rect(14, 46, 44, 8, 3, flat(rgb(0.35f, 0.5f, 0.6f)));
    return img;
}

Image cave_entrance() {
    Image img(256, 192);
    img.polygon({{4, 190}, {30, 80}, {90, 20}, {170, 16}, {228, 70}, {252, 190}}, ink(rgb(0.44f, 0.41f, 0.38f)));
    img.polygon({{150, 18}, {226, 72}, {250, 188}, {190, 188}}, flat(rgb(0.36f, 0.34f, 0.31f)));
    // This ellipse would reach y 220, past the picture's 192 rows, and it narrows again below its
    // middle at 150. The rectangle after it has the same colour and no outline, and squares off
    // the foot so that the mouth meets the ground at full width.
    img.ellipse({128, 150}, 56, 70, ink(rgb(0.08f, 0.06f, 0.07f), 3));
    img.rect(70, 170, 116, 22, 2, flat(rgb(0.08f, 0.06f, 0.07f)));
    return img;
}

Image alchemy_furnace() {
    Image img(144, 176);
    // Legs start at y 120, inside the belly drawn next, which hides their round upper ends.
    for (float x : {34.0f, 72.0f, 110.0f}) img.capsule({x, 120}, {x, 172}, 6, ink(BRONZE.shade(0.2f)));
    img.ellipse({72, 100}, 60, 44, ink(BRONZE));
    img.rect(24, 52, 96, 14, 5, ink(BRONZE.shade(0.15f)));
    img.polygon({{40, 54}, {104, 54}, {88, 26}, {56, 26}}, ink(BRONZE.shade(-0.1f)));
    img.circle({72, 20}, 9, ink(GOLD));
    img.ellipse({72, 104}, 20, 14, ink(rgb(1.0f, 0.55f, 0.2f), 1.5f));
    return img;
}

Image inn_signpost() {
    Image img(112, 200);
    img.rect(50, 10, 12, 190, 3, ink(DARK_WOOD));
    img.rect(8, 26, 96, 70, 4, ink(rgb(0.7f, 0.52f, 0.3f)));
    img.rect(16, 34, 80, 54, 3, ink(RED, 1.5f));
    // Bars at y 44, 58 and 72, each centred on the post: 30 + 52 / 2 = 56.
    for (int i = 0; i < 3; ++i) img.rect(30, 44 + i * 14.0f, 52, 5, 2, flat(GOLD));
    return img;
}

Image peach_blossom_arch() {
    Image img(256, 224);
    for (float x : {36.0f, 204.0f}) img.rect(x, 60, 16, 164, 3, ink(WOOD));
    // Angles are in radians and y grows downward, so the range from about pi to 2 pi is the upper
    // half of the circle.
    img.arc({128, 110}, 96, 10, 3.3f, 6.12f, ink(WOOD));
    for (int i = 0; i < 22; ++i) {
        // Blossoms follow the arc's own centre and radius, so all three shapes must move together.
        // The angle runs from 3.2 to 3.2 + 21 * 0.136 = 6.056, and a step covers 96 * 0.136, about
        // 13 pixels; with radius 13 each flower overlaps its neighbour and the wood is hidden in
        // an unbroken row.
        const float a = 3.2f + i * 0.136f;
        img.circle({128 + 96 * std::cos(a), 110 + 96 * std::sin(a)}, 13, ink(i % 2 ? PEACH : PEACH.shade(0.1f), 1));
    }
    return img;
}

Image firework_crate() {
    Image img(104, 96);
    // Even tubes are gold and start at y 8, odd ones red and start at 18. Their lower ends, at 52
    // and 62, fall behind the crate, whose top is at 46, so the crate follows.
    for (int i = 0; i < 5; ++i) img.rect(14 + i * 16.0f, 8 + (i % 2) * 10.0f, 12, 44, 3, ink(i % 2 ? RED : GOLD, 1.5f));
    img.rect(6, 46, 92, 48, 3, ink(RED.shade(0.2f)));
    img.rect(6, 62, 92, 10, 2, flat(GOLD));
    return img;
}

Image market_awning() {
    Image img(240, 184);
    for (float x : {22.0f, 210.0f}) img.rect(x, 40, 10, 144, 2, ink(WOOD));
    img.rect(20, 120, 200, 60, 3, ink(WOOD));
    // Goods reach from y 102 to 130 and are drawn after the counter, whose top is at 120, so they
    // sit in front of its edge.
    for (int i = 0; i < 5; ++i) img.circle({50 + i * 35.0f, 116}, 14, ink(i % 2 ? rgb(0.9f, 0.5f, 0.2f) : LEAF, 1.5f));
    // Drawn after the posts, which begin at y 40, so the cloth down to 64 covers their tops.
    std::vector<P2> cloth{{4, 64}, {236, 64}, {206, 16}, {34, 16}};
    img.polygon(cloth, ink(RED));
    for (int i = 0; i < 6; ++i) {
        const float x = 34 + i * 34.0f;
        img.polygon({{x, 16}, {x + 17, 16}, {x + 17 + 5, 64}, {x + 5, 64}}, flat(rgb(0.98f, 0.9f, 0.75f)));
    }
    return img;
}

/** A raised stone terrace with steps in front. */
Image dai() {
    Image img(224, 160);
    img.polygon({{8, 150}, {216, 150}, {196, 50}, {28, 50}}, ink(STONE));
    img.rect(20, 36, 184, 22, 4, ink(STONE.shade(-0.12f)));
    // Each lower step starts 8 further left and is 16 wider, which keeps it centred on x 112: the
    // first spans 76 to 148, the last 60 to 164.
    for (int i = 0; i < 3; ++i) img.rect(76 - i * 8.0f, 100 + i * 18.0f, 72 + i * 16.0f, 16, 2, ink(STONE.shade(0.08f), 1.5f));
    for (float x : {24.0f, 192.0f}) img.rect(x, 8, 8, 40, 2, ink(RED, 1.5f));
    return img;
}

Image altar() {
    Image img(176, 136);
    img.rect(10, 60, 156, 20, 4, ink(STONE.shade(-0.1f)));
    img.rect(24, 78, 128, 56, 3, ink(STONE));
    // The bowl ends at 36 + 24 = 60, where the slab begins, and the sticks end at its rim at y 36.
    img.rect(60, 36, 56, 24, 4, ink(BRONZE));
    for (float x : {76.0f, 88.0f, 100.0f}) img.capsule({x, 36}, {x, 8}, 1.5f, flat(RED));
    img.rect(40, 92, 96, 12, 3, flat(RED.shade(0.2f)));
    return img;
}

Image banner_sect() {
    Image img(104, 240);
    img.rect(10, 4, 8, 236, 2, ink(DARK_WOOD, 1));
    img.circle({14, 6}, 6, ink(GOLD, 1));
    // The lower edge rises from 150 at both sides to 130 in the middle, which cuts the swallow
    // tail. The cloth starts at x 18, the right edge of the pole.
    img.polygon({{18, 16}, {98, 16}, {98, 150}, {58, 130}, {18, 150}}, ink(RED));
    img.rect(18, 16, 80, 12, 2, flat(GOLD));
    img.circle({58, 76}, 20, ink(GOLD, 1.5f));
    return img;
}

Image pagoda() {
    Image img(224, 320);
    img.rect(40, 290, 144, 28, 3, ink(STONE));
    // Storeys go from the ground up, 66 pixels apart, each 12 narrower to either side. For i = 0
    // the walls stand on y 290 and the eave at 250 spans x 20 to 204; for i = 3 these are 92, 52
    // and 56 to 168. Roofs come after their walls to cover the top edge.
    for (int i = 0; i < 4; ++i) {
        const float base = 290 - i * 66.0f, half = 70 - i * 12.0f;
        img.rect(112 - half * 0.7f, base - 48, half * 1.4f, 48, 2, ink(rgb(0.86f, 0.78f, 0.62f)));
        img.rect(112 - 10, base - 36, 20, 30, 2, ink(DARK_WOOD, 1.5f));
        img.polygon({{112 - half - 22, base - 40}, {112 + half + 22, base - 40}, {112 + half - 10, base - 64},
                     {112 - half + 10, base - 64}},
                    ink(rgb(0.3f, 0.4f, 0.5f)));
    }
    // The spire's foot at y 36 lies inside the top roof, which begins at 92 - 64 = 28.
    img.capsule({112, 36}, {112, 4}, 3, ink(GOLD, 1.5f));
    return img;
}

Image bronze_bell() {
    Image img(160, 200);
    for (float x : {20.0f, 132.0f}) img.rect(x, 20, 10, 180, 2, ink(WOOD));
    img.rect(8, 14, 144, 16, 4, ink(RED.shade(0.2f)));
    img.capsule({80, 30}, {80, 46}, 3, ink(DARK_WOOD, 1));
    img.polygon({{56, 50}, {104, 50}, {116, 150}, {44, 150}}, ink(BRONZE));
    // Rounds off the flat top of the bell body and hides its upper edge.
    img.ellipse({80, 50}, 24, 10, ink(BRONZE.shade(-0.1f)));
    // The bands widen with the flare of the bell: at y 124 the last runs from x 48 to 112, where
    // the sides stand near 47 and 113. Changing the body polygon means changing these steps too.
    for (int i = 0; i < 3; ++i) img.rect(52 - i * 2.0f, 80 + i * 22.0f, 56 + i * 4.0f, 4, 2, flat(BRONZE.shade(0.25f)));
    return img;
}

Image war_drum() {
    Image img(168, 168);
    img.capsule({30, 160}, {60, 90}, 5, ink(WOOD));
    img.capsule({138, 160}, {108, 90}, 5, ink(WOOD));
    // Covers the upper ends of both legs, which stop at y 90 behind the drum.
    img.rect(24, 40, 120, 90, 20, ink(RED));
    img.ellipse({84, 40}, 60, 16, ink(rgb(0.9f, 0.82f, 0.62f)));
    for (int i = 0; i < 9; ++i) img.circle({30 + i * 13.5f, 56}, 2.5f, flat(GOLD));
    img.capsule({120, 20}, {150, 4}, 3, ink(DARK_WOOD, 1));
    return img;
}

Image training_dummy() {
    Image img(104, 168);
    img.rect(46, 40, 12, 128, 3, ink(DARK_WOOD));
    img.capsule({10, 66}, {94, 66}, 6, ink(WOOD));
    // Body and head go over the post and the crossbar, so the dummy looks bound around them.
    img.ellipse({52, 90}, 26, 34, ink(STRAW));
    img.circle({52, 28}, 18, ink(STRAW));
    for (int i = 0; i < 3; ++i) img.capsule({30, 80 + i * 12.0f}, {74, 80 + i * 12.0f}, 1.5f, flat(RED.shade(0.1f)));
    return img;
}

Image meditation_platform() {
    Image img(240, 120);
    img.ellipse({120, 84}, 114, 32, ink(STONE.shade(0.1f)));
    img.ellipse({120, 70}, 104, 28, ink(STONE.shade(-0.1f)));
    for (int i = 0; i < 8; ++i) {
        // 0.785 is about an eighth of a full turn, so eight petals close the ring. Radii 26 and 8
        // flatten it to match the discs seen from a low angle.
        const float a = i * 0.785f;
        img.ellipse({120 + 26 * std::cos(a), 62 + 8 * std::sin(a)}, 16, 8, ink(PEACH, 1));
    }
    img.circle({120, 60}, 10, ink(GOLD, 1));
    return img;
}

Image sword_rack() {
    Image img(168, 152);
    for (float x : {16.0f, 144.0f}) img.rect(x, 30, 10, 122, 2, ink(WOOD));
    img.rect(8, 40, 152, 10, 3, ink(DARK_WOOD));
    img.rect(8, 110, 152, 10, 3, ink(DARK_WOOD));
    // Swords follow the rails so that they lean in front. They are 22 apart and a guard line is 14
    // long, so neighbours do not touch.
    for (int i = 0; i < 5; ++i) {
        const float x = 40 + i * 22.0f;
        img.capsule({x, 20}, {x, 130}, 2.5f, ink(rgb(0.86f, 0.89f, 0.93f), 1));
        img.capsule({x - 7, 32}, {x + 7, 32}, 2, flat(GOLD));
    }
    return img;
}

}  // namespace

// Every picture name comes from the tables below. A new prop needs a function without parameters
// that returns an Image, and a row here; without the row nothing is written for it.
void write_props(AssetSink& sink) {
    const HouseStyle houses[] = {
        {"house_a", rgb(0.88f, 0.8f, 0.64f), rgb(0.55f, 0.3f, 0.18f), false},
        {"house_b", rgb(0.84f, 0.76f, 0.66f), rgb(0.3f, 0.36f, 0.45f), false},
        {"house_c", rgb(0.9f, 0.86f, 0.76f), rgb(0.62f, 0.22f, 0.16f), true},
        {"house_d", rgb(0.76f, 0.64f, 0.48f), rgb(0.38f, 0.3f, 0.24f), false},
        {"house_e", rgb(0.92f, 0.9f, 0.84f), rgb(0.24f, 0.42f, 0.36f), true},
        {"house_f", rgb(0.8f, 0.7f, 0.58f), rgb(0.5f, 0.42f, 0.2f), false},
    };
    // The style name becomes the file name, as in td/props/house_a.png.
    for (const HouseStyle& h : houses) sink.picture(std::string("td/props/") + h.name + ".png", house(h));
    struct Prop {
        const char* kind;
        Image (*make)();
    };
    const Prop props[] = {
        {"pine", pine},
        {"peach_tree", peach_tree},
        {"festival_lantern", festival_lantern},
        {"herb_basket", herb_basket},
        {"spirit_kite", spirit_kite},
        {"haystack", haystack},
        {"cart", cart},
        {"jar", jar},
        {"cave_entrance", cave_entrance},
        {"alchemy_furnace", alchemy_furnace},
        {"inn_signpost", inn_signpost},
        {"peach_blossom_arch", peach_blossom_arch},
        {"firework_crate", firework_crate},
        {"market_awning", market_awning},
        {"dai", dai},
        {"altar", altar},
        {"banner_sect", banner_sect},
        {"pagoda", pagoda},
        {"bronze_bell", bronze_bell},
        {"war_drum", war_drum},
        {"training_dummy", training_dummy},
        {"meditation_platform", meditation_platform},
        {"sword_rack", sword_rack},
    };
    for (const Prop& p : props) sink.picture(std::string("td/props/") + p.kind + ".png", p.make());
}

}  // namespace assetgen
