// HUD frames and buttons, menu, skill and item icons, branch emblems, the start-up splash and
// the sign-in emblem.
#include <cmath>
#include <string>
#include <vector>

#include "families.h"

namespace assetgen {

namespace {

// Draws the fixed interface art in code and hands each finished picture to the sink under its
// output path. write_interface runs the groups one after another; a group builds its images
// locally, layers shapes on them and passes them on, so no picture depends on another. Later
// shapes cover earlier ones, which makes the order of drawing calls part of the look. The groups
// share a palette, the ink and flat helpers, the star outline and the framed icon tile, so a
// change to one of those shows up across many pictures.
constexpr float TAU = 6.2831853f;
Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }
const Rgba GOLD = rgb(0.95f, 0.78f, 0.36f), INK_DARK = rgb(0.08f, 0.06f, 0.05f), PAPER = rgb(0.96f, 0.92f, 0.82f);
// The alpha of c reaches the fill alone: a see-through fill still gets an opaque dark outline.
Ink ink(Rgba c, float w = 2) { return {c, INK_DARK, w}; }
// Width 0 turns the outline off, so the default line colour given here does not matter.
Ink flat(Rgba c) { return {c, {}, 0}; }

// Returns points * 2 corners that alternate between r_out and r_in, for Image::polygon. The
// quarter turn taken off the angle puts the first tip straight up, since y grows downwards; turn
// is in radians. With points = 5 there are 10 corners, 36 degrees apart.
std::vector<P2> star(P2 c, float r_out, float r_in, int points, float turn = 0) {
    std::vector<P2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn + i * TAU / (points * 2) - TAU / 4, r = i % 2 ? r_in : r_out;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

void hud_frames(AssetSink& sink) {
    Image panel(96, 96);  // nine-slice, margin 18
    // The rounded corner ends at 3 + 14 = 17 px, inside the 18 px margin, so the stretched middle
    // slices hold straight edges. Keep inset plus radius below the margin when changing either.
    panel.rect(3, 3, 90, 90, 14, {rgb(0.1f, 0.07f, 0.06f).with_alpha(0.86f), GOLD, 3});
    // A fill with zero alpha leaves the panel below visible and adds just a thin inner ring.
    panel.rect(9, 9, 78, 78, 10, {{0, 0, 0, 0}, GOLD.with_alpha(0.45f), 1});
    sink.picture("ui/hud_quest_panel.png", panel);
    Image bar(256, 28);  // margin 14
    // Same rule as the panel: 2 + 11 = 13 px stays inside the 14 px margin.
    bar.rect(2, 2, 252, 24, 11, {rgb(0.06f, 0.05f, 0.05f).with_alpha(0.7f), GOLD, 2.5f});
    sink.picture("ui/hud_exp_bar.png", bar);
    Image button(96, 96);
    button.circle({48, 48}, 44, {rgb(0.16f, 0.11f, 0.08f).with_alpha(0.9f), GOLD, 3});
    button.circle({48, 48}, 36, {{0, 0, 0, 0}, GOLD.with_alpha(0.4f), 1.2f});
    sink.picture("ui/hud_skill_button.png", button);
    Image base(256, 256);
    base.circle({128, 128}, 122, {rgb(0.1f, 0.08f, 0.07f).with_alpha(0.45f), GOLD.with_alpha(0.8f), 3});
    base.circle({128, 128}, 84, {{0, 0, 0, 0}, GOLD.with_alpha(0.3f), 1.5f});
    // Four arrowheads, a quarter turn apart, in the band between the inner ring (84) and the rim
    // (122). The tip lies at radius 112 and the base at 98, spread 0.08 rad to both sides, about 8
    // px. For i = 0 the tip is at (240, 128).
    for (int i = 0; i < 4; ++i) {
        const float a = i * TAU / 4;
        const P2 tip{128 + std::cos(a) * 112, 128 + std::sin(a) * 112};
        const P2 l{128 + std::cos(a - 0.08f) * 98, 128 + std::sin(a - 0.08f) * 98};
        const P2 r{128 + std::cos(a + 0.08f) * 98, 128 + std::sin(a + 0.08f) * 98};
        base.polygon({tip, l, r}, flat(GOLD.with_alpha(0.8f)));
    }
    sink.picture("ui/hud_joystick_base.png", base);
    Image knob(128, 128);
    knob.circle({64, 64}, 58, ink(rgb(0.85f, 0.7f, 0.4f).with_alpha(0.95f), 3));
    // The highlight sits up and left of the centre; its far edge is about 35 px out, well within
    // the knob's 58.
    knob.circle({56, 54}, 22, flat(rgb(1, 0.95f, 0.8f).with_alpha(0.5f)));
    sink.picture("ui/hud_joystick_knob.png", knob);
}

// The tile under the menu, skill and equipment icons. It returns a new image per call, so callers
// can draw on it freely.
Image icon_base(Rgba bg) {
    Image img(64, 64);
    img.rect(3, 3, 58, 58, 12, {bg, GOLD, 2.5f});
    return img;
}

void menu_icons(AssetSink& sink) {
    const Rgba bg = rgb(0.22f, 0.15f, 0.1f);
    Image inv = icon_base(bg);  // a cloth bag
    inv.circle({32, 38}, 16, ink(rgb(0.72f, 0.52f, 0.3f)));
    inv.rect(24, 16, 16, 8, 3, ink(rgb(0.6f, 0.42f, 0.24f)));
    sink.picture("ui/menu_inventory.png", inv);
    Image chr = icon_base(bg);  // a person
    chr.circle({32, 22}, 9, ink(PAPER));
    chr.polygon({{18, 54}, {22, 34}, {42, 34}, {46, 54}}, ink(rgb(0.5f, 0.7f, 0.9f)));
    sink.picture("ui/menu_character.png", chr);
    Image skin = icon_base(bg);  // a robe
    skin.polygon({{20, 16}, {44, 16}, {52, 28}, {46, 30}, {46, 52}, {18, 52}, {18, 30}, {12, 28}},
                 ink(rgb(0.85f, 0.45f, 0.6f)));
    sink.picture("ui/menu_skin.png", skin);
    Image shop = icon_base(bg);  // a coin
    shop.circle({32, 32}, 18, ink(GOLD));
    shop.rect(27, 27, 10, 10, 1, ink(bg));
    sink.picture("ui/menu_shop.png", shop);
    Image rank = icon_base(bg);  // a cup
    rank.polygon({{18, 16}, {46, 16}, {40, 36}, {24, 36}}, ink(GOLD));
    // Stem and foot start where the part above ends, at y 36 and 46; move them together.
    rank.rect(28, 36, 8, 10, 1, ink(GOLD));
    rank.rect(20, 46, 24, 6, 2, ink(GOLD));
    sink.picture("ui/menu_rank.png", rank);
    Image cal = icon_base(bg);  // a calendar page with a tick
    cal.rect(14, 16, 36, 34, 4, ink(PAPER));
    cal.rect(14, 16, 36, 9, 3, ink(rgb(0.85f, 0.3f, 0.25f)));
    // Both strokes of the tick share the point (29, 43), where their round ends merge into a
    // smooth corner.
    cal.capsule({22, 37}, {29, 43}, 2, flat(rgb(0.2f, 0.6f, 0.3f)));
    cal.capsule({29, 43}, {42, 30}, 2, flat(rgb(0.2f, 0.6f, 0.3f)));
    sink.picture("ui/menu_checkin.png", cal);
    Image gift = icon_base(bg);  // a wrapped box
    gift.rect(16, 26, 32, 24, 3, ink(rgb(0.85f, 0.3f, 0.3f)));
    gift.rect(14, 20, 36, 8, 2, ink(rgb(0.9f, 0.35f, 0.35f)));
    // The ribbon runs from y 20 to 50, over lid and box, so it has to come after both.
    gift.rect(29, 20, 6, 30, 1, flat(GOLD));
    sink.picture("ui/menu_giftcode.png", gift);
    Image map = icon_base(bg);  // a folded map
    map.polygon({{12, 18}, {26, 14}, {38, 18}, {52, 14}, {52, 48}, {38, 52}, {26, 48}, {12, 52}}, ink(PAPER));
    map.capsule({20, 40}, {44, 24}, 1.5f, flat(rgb(0.8f, 0.3f, 0.25f)));
    sink.picture("ui/menu_map.png", map);
    Image autoi = icon_base(bg);  // a circling arrow
    autoi.arc({32, 32}, 15, 3, -2.6f, 2.0f, flat(rgb(0.5f, 0.95f, 0.6f)));
    autoi.polygon({{40, 40}, {50, 40}, {44, 50}}, flat(rgb(0.5f, 0.95f, 0.6f)));
    sink.picture("ui/menu_auto.png", autoi);
    Image fly = icon_base(bg);  // a sword in flight
    fly.polygon({{10, 40}, {44, 24}, {56, 20}, {48, 30}, {14, 46}}, ink(rgb(0.85f, 0.9f, 0.95f)));
    fly.capsule({12, 52}, {30, 44}, 1.5f, flat(rgb(0.5f, 0.9f, 1.0f)));
    sink.picture("ui/menu_fly.png", fly);
    Image pk = icon_base(bg);  // crossed blades
    pk.capsule({16, 48}, {48, 16}, 3, ink(rgb(0.9f, 0.9f, 0.95f)));
    pk.capsule({16, 16}, {48, 48}, 3, ink(rgb(0.9f, 0.9f, 0.95f)));
    // Drawn last to cover the point where the blades cross.
    pk.circle({32, 32}, 6, ink(rgb(0.85f, 0.2f, 0.2f)));
    sink.picture("ui/menu_pk.png", pk);
}

/** Identity colours of the weapon types 0..6. */
const Rgba WEAPON_COLOURS[] = {rgb(0.55f, 0.5f, 0.45f), rgb(0.85f, 0.45f, 0.25f), rgb(0.75f, 0.35f, 0.3f),
                               rgb(0.35f, 0.6f, 0.9f),  rgb(0.4f, 0.45f, 0.8f),  rgb(0.3f, 0.7f, 0.55f),
                               rgb(0.6f, 0.45f, 0.8f)};

/** A motif per skill index, so the eight slots of a branch tell apart at a glance. */
void skill_motif(Image& img, int idx, Rgba light) {
    const P2 c{32, 32};
    // Cases 0 to 6 have their own motif and slot 7 takes the default, as would an index outside
    // the range.
    switch (idx) {
    case 0: img.capsule({18, 46}, {46, 18}, 3.5f, ink(light)); break;
    case 1: img.polygon({{14, 36}, {40, 30}, {38, 22}, {52, 32}, {38, 42}, {40, 34}}, ink(light)); break;
    // The float literals matter: braces reject an int variable narrowed to float. The strokes are
    // the same slant moved right by 10 px each time.
    case 2: for (int i = 0; i < 3; ++i) img.capsule({14.0f + i * 10, 48}, {30.0f + i * 10, 16}, 2.5f, ink(light)); break;
    case 3: img.polygon(star(c, 22, 9, 8), ink(light)); break;
    case 4: img.circle(c, 14, ink(light)); img.circle(c, 6, ink(light.shade(0.4f))); break;
    case 5: img.polygon(star(c, 22, 10, 5), ink(light)); break;
    // Stopping at 0.92 of a turn leaves a gap of about 29 degrees in the ring.
    case 6: img.arc(c, 17, 4, 0, TAU * 0.92f, ink(light)); img.circle(c, 5, ink(light)); break;
    // Twelve points put the corners 15 degrees (0.26 rad) apart, so a turn of 0.13 is half a step
    // and neither a tip nor a notch points straight up.
    default: img.polygon(star(c, 24, 6, 12, 0.13f), ink(light)); break;
    }
}

void skill_icons(AssetSink& sink) {
    // Seven weapon types times eight slots give 56 files, skill_b0_0.png to skill_b6_7.png. w
    // indexes WEAPON_COLOURS, so the bound must not pass its last entry.
    for (int w = 0; w <= 6; ++w)
        for (int i = 0; i <= 7; ++i) {
            // Tile and motif use the same weapon colour, darkened here and lightened for the
            // motif, which keeps them related yet readable.
            Image img = icon_base(WEAPON_COLOURS[w].shade(0.35f));
            skill_motif(img, i, WEAPON_COLOURS[w].shade(-0.55f));
            sink.picture("icons/skill_b" + std::to_string(w) + "_" + std::to_string(i) + ".png", img);
        }
    struct Emblem { const char* name; int weapon; };
    // The number is an index into WEAPON_COLOURS; type 0 gets no branch emblem.
    const Emblem emblems[] = {{"dao", 1}, {"spear", 2}, {"bow", 3}, {"dagger", 4}, {"sword", 5}, {"fan", 6}};
    for (const auto& e : emblems) {
        Image img(128, 128);
        img.circle({64, 64}, 58, {WEAPON_COLOURS[e.weapon].shade(0.3f), GOLD, 4});
        img.polygon(star({64, 64}, 46, 18, 6), ink(WEAPON_COLOURS[e.weapon].shade(-0.5f), 2.5f));
        img.circle({64, 64}, 12, ink(GOLD));
        sink.picture(std::string("icons/skill_branch_") + e.name + ".png", img);
    }
    Image dash(64, 64);  // three speed lines behind a chevron
    // The lines end at x 26 plus a 2 px round cap, 28 in total, just short of the chevron that
    // starts at 30.
    for (int i = 0; i < 3; ++i) dash.capsule({10, 20.0f + i * 12}, {26, 20.0f + i * 12}, 2, flat(PAPER.with_alpha(0.8f)));
    dash.polygon({{30, 14}, {54, 32}, {30, 50}, {36, 32}}, ink(PAPER));
    sink.picture("icons/skill_generic_dash.png", dash);
}

Image flask(Rgba liquid) {
    Image img(64, 64);
    img.rect(26, 8, 12, 8, 2, ink(rgb(0.6f, 0.42f, 0.25f)));
    img.circle({32, 38}, 18, ink(rgb(0.9f, 0.95f, 1.0f).with_alpha(0.6f)));
    // The liquid is smaller than the glass and sits 3 px lower: it leaves 7 px of clear glass
    // above and 1 px below, so the flask looks not quite full. The shine has to follow it to stay
    // on top.
    img.circle({32, 41}, 14, flat(liquid));
    img.circle({26, 34}, 4, flat(rgb(1, 1, 1).with_alpha(0.6f)));
    return img;
}

void items(AssetSink& sink) {
    sink.picture("items/potion_hp.png", flask(rgb(0.9f, 0.2f, 0.22f)));
    sink.picture("items/potion_mp.png", flask(rgb(0.25f, 0.5f, 0.95f)));
    Image stone(64, 64);
    stone.polygon({{32, 8}, {52, 26}, {32, 58}, {12, 26}}, ink(rgb(0.45f, 0.85f, 0.9f)));
    // The lighter facet shares the stone's top and bottom points and is narrower, so it stays
    // inside the outline.
    stone.polygon({{32, 8}, {40, 26}, {32, 58}, {24, 26}}, flat(rgb(0.7f, 0.95f, 1.0f).with_alpha(0.6f)));
    sink.picture("items/stone_enhance.png", stone);
    Image pill(64, 64);
    pill.circle({32, 34}, 18, ink(rgb(0.95f, 0.7f, 0.25f)));
    pill.circle({26, 28}, 5, flat(rgb(1, 0.95f, 0.8f).with_alpha(0.7f)));
    pill.arc({32, 34}, 24, 1.5f, 0, TAU * 0.99f, flat(GOLD.with_alpha(0.5f)));
    sink.picture("items/pill.png", pill);
    const char* slots[] = {"weapon", "head", "robe", "belt", "boots", "talisman", "necklace",
                           "ring", "jade", "artifact", "backart", "seal", "wheel"};
    // The bound repeats the length of slots; a new slot needs both changed, and a larger bound
    // alone would read past the array.
    for (int i = 0; i < 13; ++i) {
        Image img = icon_base(rgb(0.2f, 0.16f, 0.14f));
        // Point count, turn and colour run on different cycles (5 and 7), so the 13 icons differ.
        // For i = 7, the ring, that gives 5 points, a turn of 2.1 rad and colour 0.
        img.polygon(star({32, 32}, 20, 8, 3 + i % 5, i * 0.3f), ink(WEAPON_COLOURS[i % 7].shade(-0.4f)));
        sink.picture(std::string("items/equip_") + slots[i] + ".png", img);
    }
}

/** Mountains at dusk under a golden moon. */
void splash(AssetSink& sink) {
    Image img(640, 360);
    img.fill_with([](float, float y) {
        // t goes from about 0 at the top to about 1 at the bottom; 360 must match the image
        // height. The sky runs from (0.12, 0.08, 0.14) to (0.42, 0.20, 0.19).
        const float t = y / 360;
        return Rgba{0.12f + 0.3f * t, 0.08f + 0.12f * t, 0.14f + 0.05f * t, 1};
    });
    img.circle({470, 120}, 54, flat(rgb(1.0f, 0.85f, 0.5f)));
    // The halo goes over the moon, so it tints the disc slightly as well as glowing around it.
    img.circle({470, 120}, 80, flat(rgb(1.0f, 0.8f, 0.4f).with_alpha(0.15f)));
    img.polygon({{0, 360}, {0, 230}, {120, 140}, {210, 220}, {320, 120}, {450, 250}, {560, 190}, {640, 240}, {640, 360}},
                flat(rgb(0.16f, 0.12f, 0.16f)));
    // The nearer, darker ridge covers the foot of the far one. Both outlines close along the
    // bottom edge, which leaves no sky below them.
    img.polygon({{0, 360}, {0, 290}, {160, 240}, {300, 300}, {420, 250}, {640, 310}, {640, 360}}, flat(rgb(0.08f, 0.06f, 0.08f)));
    sink.picture("boot_splash.png", img);
}

/** The sign-in panel's emblem: a sword before a mountain inside a gold ring. */
void emblem(AssetSink& sink) {
    Image img(256, 256);
    img.circle({128, 128}, 118, {rgb(0.14f, 0.09f, 0.07f).with_alpha(0.92f), GOLD, 5});
    img.circle({128, 128}, 102, {{0, 0, 0, 0}, GOLD.with_alpha(0.5f), 2});
    img.polygon({{44, 178}, {104, 92}, {128, 120}, {158, 74}, {212, 178}}, ink(rgb(0.3f, 0.45f, 0.4f), 3));
    // The pale cap shares the peak (158, 74) with the mountain; move the two together.
    img.polygon({{148, 90}, {158, 74}, {170, 92}}, flat(rgb(0.95f, 0.95f, 0.92f)));
    img.polygon({{122, 196}, {122, 60}, {128, 40}, {134, 60}, {134, 196}}, ink(rgb(0.88f, 0.9f, 0.95f), 2.5f));
    img.capsule({100, 184}, {156, 184}, 5, ink(GOLD));
    // The grip comes last and hides the blade's square lower end at y 196 and the middle of the
    // guard.
    img.capsule({128, 190}, {128, 222}, 6, ink(rgb(0.45f, 0.28f, 0.14f)));
    sink.picture("logo.png", img);
}

}  // namespace

// The groups are independent, so their order affects just the order of writing. Failures are not
// reported here; main reads them from the sink afterwards.
void write_interface(AssetSink& sink) {
    hud_frames(sink);
    menu_icons(sink);
    skill_icons(sink);
    items(sink);
    splash(sink);
    emblem(sink);
}

}  // namespace assetgen
