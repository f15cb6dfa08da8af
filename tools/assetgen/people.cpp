// Player bodies (plain, VIP and sect outfits), villagers and dialogue portraits. The
// character sheet and avatars take the first frame of these strips. Sword wielders have idle and
// walk strips with the sheathed sword painted on the back ("_sword"), and the plain bodies have
// attack strips with the swing painted in.
#include <cmath>
#include <string>
#include <vector>

#include "families.h"
#include "figure.h"

namespace assetgen {

namespace {

constexpr int IDLE_FRAMES = 4, WALK_FRAMES = 6;
constexpr double IDLE_FPS = 6, WALK_FPS = 10;
const char* const FACING_NAMES[] = {"down", "right", "up", "left"};
constexpr Facing FACINGS[] = {Facing::Down, Facing::Right, Facing::Up, Facing::Left};

Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }

Look outfit(Rgba robe, Rgba trim, Extra extra, Rgba accent, bool female) {
    Look l;
    l.robe = robe;
    l.trim = trim;
    l.extra = extra;
    l.accent = accent;
    l.female = female;
    if (female) l.hair = rgb(0.1f, 0.07f, 0.08f);
    return l;
}

/** Idle and walk strips of one outfit for the four facings: "<prefix>_<facing>_<anim>.png". */
void body_strips(AssetSink& sink, const std::string& prefix, const Look& look) {
    const Figure fig(look);
    for (int f = 0; f < 4; ++f) {
        std::vector<Image> idle, walk;
        for (int i = 0; i < IDLE_FRAMES; ++i) idle.push_back(fig.frame(FACINGS[f], false, float(i) / IDLE_FRAMES));
        for (int i = 0; i < WALK_FRAMES; ++i) walk.push_back(fig.frame(FACINGS[f], true, float(i) / WALK_FRAMES));
        const std::string base = prefix + "_" + FACING_NAMES[f];
        sink.strip(base + "_idle.png", idle, IDLE_FPS);
        sink.strip(base + "_walk.png", walk, WALK_FPS);
    }
}

/** The sheathed sword on the back, from hilt to tip, in fractions of the frame height from the
 *  frame's bottom centre; the client's painted-blade glow follows the same line. */
struct SwordAxis { P2 hilt, tip; };
SwordAxis sword_axis(Facing f, bool mirrored_down) {
    const float s = mirrored_down ? -1.0f : 1.0f;
    switch (f) {
    case Facing::Up: return {{0.185f, -0.685f}, {-0.175f, -0.185f}};
    case Facing::Right: return {{-0.145f, -0.685f}, {-0.115f, -0.335f}};
    case Facing::Left: return {{0.145f, -0.685f}, {0.115f, -0.335f}};
    case Facing::Down: break;
    }
    return {{0.185f * s, -0.685f}, {-0.125f * s, -0.305f}};
}

P2 frame_point(P2 frac) { return {BODY_W * 0.5f + frac.x * BODY_H, BODY_H + frac.y * BODY_H}; }

const Rgba GOLD = rgb(0.86f, 0.7f, 0.3f);
const Rgba STEEL = rgb(0.86f, 0.9f, 0.95f);

/** A sheathed sword: grip and pommel past the hilt, guard, lacquered scabbard to the tip. */
void sheathed_sword(Image& img, SwordAxis axis) {
    const P2 hilt = frame_point(axis.hilt), tip = frame_point(axis.tip);
    const float dx = hilt.x - tip.x, dy = hilt.y - tip.y, len = std::hypot(dx, dy);
    const P2 u{dx / len, dy / len};
    const P2 pommel{hilt.x + u.x * 11, hilt.y + u.y * 11};
    img.capsule(tip, hilt, 2.8f, {rgb(0.3f, 0.1f, 0.08f), {0.08f, 0.06f, 0.05f, 1}, 1.4f});
    img.capsule(hilt, pommel, 1.8f, {rgb(0.32f, 0.2f, 0.12f), {0.08f, 0.06f, 0.05f, 1}, 1.2f});
    img.capsule({hilt.x - u.y * 5, hilt.y + u.x * 5}, {hilt.x + u.y * 5, hilt.y - u.x * 5}, 1.6f, {GOLD, {}, 0});
    img.circle(pommel, 2.2f, {GOLD, {0.08f, 0.06f, 0.05f, 1}, 1.0f});
}

/** A body frame with the sword: behind the body, except seen from behind where it lies on the back. */
Image with_sword(const Figure& fig, Facing f, bool walking, float phase, bool mirrored_down) {
    const Image body = fig.frame(f, walking, phase);
    if (f == Facing::Up) {
        Image img = body;
        sheathed_sword(img, sword_axis(f, mirrored_down));
        return img;
    }
    Image img(BODY_W, BODY_H);
    sheathed_sword(img, sword_axis(f, mirrored_down));
    img.blit(body, 0, 0);
    return img;
}

/** "_sword" idle and walk strips for the four facings. The female and sect bodies wear the sword
 *  the other way round when facing down. */
void sword_strips(AssetSink& sink, const std::string& prefix, const Look& look, bool mirrored_down) {
    const Figure fig(look);
    for (int f = 0; f < 4; ++f) {
        std::vector<Image> idle, walk;
        for (int i = 0; i < IDLE_FRAMES; ++i) idle.push_back(with_sword(fig, FACINGS[f], false, float(i) / IDLE_FRAMES, mirrored_down));
        for (int i = 0; i < WALK_FRAMES; ++i) walk.push_back(with_sword(fig, FACINGS[f], true, float(i) / WALK_FRAMES, mirrored_down));
        const std::string base = prefix + "_" + FACING_NAMES[f];
        sink.strip(base + "_idle_sword.png", idle, IDLE_FPS);
        sink.strip(base + "_walk_sword.png", walk, WALK_FPS);
    }
}

constexpr int ATK_W = 128, ATK_FRAMES = 6;
constexpr double ATK_FPS = 13;

/** Where the sword arm swings from and through which angles (radians from +x toward +y). */
struct Swing { P2 shoulder; float from, to; bool blade_behind; };
Swing swing_of(Facing f) {
    switch (f) {
    case Facing::Up: return {{82, 52}, -2.7f, -0.3f, true};
    case Facing::Down: return {{82, 56}, -0.9f, 2.3f, false};
    default: return {{66, 55}, -2.3f, 0.9f, false};  // right; left is its mirror
    }
}

// No painted trail: the client rings each frame with dark copies, which would darken a
// see-through streak; the swing's glow is drawn by the client.
void blade(Image& img, const Swing& sw, float ang, const Look& look) {
    const P2 d{std::cos(ang), std::sin(ang)};
    const P2 hand{sw.shoulder.x + d.x * 20, sw.shoulder.y + d.y * 20};
    const P2 tip{hand.x + d.x * 46, hand.y + d.y * 46};
    img.capsule(hand, tip, 2.4f, {STEEL, {0.1f, 0.12f, 0.16f, 1}, 1.2f});
    img.capsule({hand.x - d.y * 6, hand.y + d.x * 6}, {hand.x + d.y * 6, hand.y - d.x * 6}, 1.8f, {GOLD, {}, 0});
    img.capsule(sw.shoulder, hand, 5, {look.robe.shade(0.12f), {0.08f, 0.06f, 0.05f, 1}, 1.6f});
    img.circle(hand, 4, {look.skin, {0.08f, 0.06f, 0.05f, 1}, 1.6f});
}

/** One frame of the plain body's sword attack, 128 px wide: the swing is in the picture. */
Image attack_frame(const Figure& fig, const Look& look, Facing f, float k) {
    const Facing drawn = f == Facing::Left ? Facing::Right : f;
    const Swing sw = swing_of(drawn);
    const float e = k * k * (3 - 2 * k);
    const float ang = sw.from + (sw.to - sw.from) * e;
    Image img(ATK_W, BODY_H);
    if (sw.blade_behind) blade(img, sw, ang, look);
    fig.draw(img, drawn, false, 0, (ATK_W - BODY_W) * 0.5f, 0, 1);
    if (!sw.blade_behind) blade(img, sw, ang, look);
    return f == Facing::Left ? img.mirrored() : img;
}

void attack_strips(AssetSink& sink, const std::string& prefix, const Look& look) {
    const Figure fig(look);
    for (int f = 0; f < 4; ++f) {
        std::vector<Image> frames;
        for (int i = 0; i < ATK_FRAMES; ++i) frames.push_back(attack_frame(fig, look, FACINGS[f], float(i) / (ATK_FRAMES - 1)));
        sink.strip(prefix + "_" + FACING_NAMES[f] + "_atk.png", frames, ATK_FPS);
    }
}

struct Outfit { const char* id; Rgba robe, trim, accent; Extra extra; };
const Outfit VIP[] = {
    {"vip_kim_o", rgb(0.98f, 0.95f, 0.86f), rgb(0.95f, 0.7f, 0.16f), rgb(1.0f, 0.72f, 0.16f), Extra::Crown},
    {"vip_huyen_bang", rgb(0.9f, 0.97f, 1.0f), rgb(0.42f, 0.78f, 0.95f), rgb(0.6f, 0.92f, 1.0f), Extra::FrostShoulders},
    {"vip_tu_dien", rgb(0.16f, 0.12f, 0.24f), rgb(0.55f, 0.3f, 0.9f), rgb(0.78f, 0.5f, 1.0f), Extra::StormRunes},
    {"vip_dao_hoa", rgb(1.0f, 0.72f, 0.82f), rgb(0.9f, 0.4f, 0.6f), rgb(1.0f, 0.86f, 0.92f), Extra::PeachPins},
};
const Outfit SECT[] = {
    {"1", rgb(0.9f, 0.55f, 0.25f), rgb(0.45f, 0.25f, 0.12f), rgb(0.7f, 0.7f, 0.72f), Extra::Armour},
    {"2", rgb(0.5f, 0.78f, 0.98f), rgb(0.2f, 0.4f, 0.65f), rgb(0.95f, 0.97f, 1.0f), Extra::Feathers},
    {"3", rgb(0.55f, 0.88f, 0.7f), rgb(0.2f, 0.5f, 0.36f), rgb(1.0f, 0.75f, 0.85f), Extra::Lotus},
};
const Look PLAIN_MALE = outfit(rgb(0.7f, 0.6f, 0.44f), rgb(0.4f, 0.3f, 0.2f), Extra::None, {}, false);
const Look PLAIN_FEMALE = outfit(rgb(0.74f, 0.64f, 0.5f), rgb(0.5f, 0.32f, 0.24f), Extra::None, {}, true);

void player_bodies(AssetSink& sink) {
    for (bool female : {false, true}) {
        const std::string g = female ? "female" : "male";
        const Look& plain = female ? PLAIN_FEMALE : PLAIN_MALE;
        body_strips(sink, "chars/" + g, plain);
        sword_strips(sink, "chars/" + g, plain, female);
        attack_strips(sink, "chars/" + g, plain);
        for (const auto& o : VIP) body_strips(sink, "chars/" + g + o.id, outfit(o.robe, o.trim, o.extra, o.accent, female));
        for (const auto& o : SECT) {
            const Look look = outfit(o.robe, o.trim, o.extra, o.accent, female);
            body_strips(sink, "chars/" + g + "sect" + o.id, look);
            sword_strips(sink, "chars/" + g + "sect" + o.id, look, true);
        }
    }
}

struct Villager { const char* art; Look look; };

std::vector<Villager> villagers() {
    auto v = [](const char* art, Rgba robe, Rgba trim, bool female, Extra extra = Extra::None,
                Rgba hair = rgb(0.14f, 0.1f, 0.08f)) {
        Look l = outfit(robe, trim, extra, rgb(0.95f, 0.8f, 0.35f), female);
        l.hair = hair;
        return Villager{art, l};
    };
    const Rgba grey = rgb(0.82f, 0.82f, 0.8f);
    return {
        v("hualao", rgb(0.55f, 0.42f, 0.3f), rgb(0.3f, 0.22f, 0.15f), false, Extra::Beard, grey),
        v("chuybac", rgb(0.4f, 0.36f, 0.34f), rgb(0.6f, 0.3f, 0.15f), false),
        v("batuthao", rgb(0.5f, 0.7f, 0.45f), rgb(0.3f, 0.45f, 0.25f), true),
        v("ongngam", rgb(0.45f, 0.55f, 0.65f), rgb(0.3f, 0.35f, 0.4f), false, Extra::Beard, grey),
        v("tieunghe", rgb(0.8f, 0.6f, 0.3f), rgb(0.5f, 0.35f, 0.2f), false),
        v("coluu", rgb(0.85f, 0.5f, 0.45f), rgb(0.55f, 0.3f, 0.25f), true),
        v("baccay", rgb(0.6f, 0.55f, 0.35f), rgb(0.35f, 0.3f, 0.2f), false),
        v("contrannhac", rgb(0.7f, 0.38f, 0.2f), rgb(0.35f, 0.2f, 0.1f), false, Extra::Armour),
        v("vantuoc", rgb(0.45f, 0.75f, 0.95f), rgb(0.2f, 0.4f, 0.6f), true, Extra::Feathers),
        v("lieumacha", rgb(0.55f, 0.85f, 0.7f), rgb(0.2f, 0.45f, 0.35f), true, Extra::Lotus),
        v("shopkeeper", rgb(0.75f, 0.6f, 0.2f), rgb(0.45f, 0.3f, 0.1f), false),
        v("innkeeper", rgb(0.6f, 0.3f, 0.25f), rgb(0.3f, 0.15f, 0.12f), false),
        v("child_f", rgb(0.95f, 0.65f, 0.7f), rgb(0.6f, 0.35f, 0.4f), true),
        v("old_woman", rgb(0.5f, 0.45f, 0.55f), rgb(0.3f, 0.28f, 0.35f), true, Extra::None, grey),
        v("woodcutter", rgb(0.45f, 0.5f, 0.3f), rgb(0.35f, 0.25f, 0.15f), false),
        v("elder", rgb(0.92f, 0.92f, 0.88f), rgb(0.3f, 0.6f, 0.5f), false, Extra::Beard, grey),
        v("skeleton", rgb(0.45f, 0.42f, 0.4f), rgb(0.3f, 0.28f, 0.26f), false, Extra::Bones, rgb(0.85f, 0.83f, 0.76f)),
        v("luc_dang", rgb(0.4f, 0.6f, 0.45f), rgb(0.2f, 0.35f, 0.25f), false),
        v("lao_uc", rgb(0.35f, 0.4f, 0.55f), rgb(0.2f, 0.22f, 0.3f), false, Extra::Beard, grey),
        v("to_hoang", rgb(0.65f, 0.35f, 0.5f), rgb(0.4f, 0.2f, 0.3f), true),
        v("thach_cam", rgb(0.8f, 0.45f, 0.3f), rgb(0.4f, 0.22f, 0.15f), false, Extra::Armour),
        v("yen_tieu", rgb(0.55f, 0.8f, 0.98f), rgb(0.25f, 0.45f, 0.65f), true, Extra::Feathers),
        v("bach_chi", rgb(0.9f, 0.97f, 0.92f), rgb(0.4f, 0.7f, 0.5f), true, Extra::Lotus),
    };
}

void villager_strips(AssetSink& sink, const std::vector<Villager>& all) {
    for (const auto& v : all) {
        const Figure fig(v.look);
        std::vector<Image> idle;
        for (int i = 0; i < IDLE_FRAMES; ++i) idle.push_back(fig.frame(Facing::Down, false, float(i) / IDLE_FRAMES));
        sink.strip(std::string("npc/") + v.art + "_down_idle.png", idle, IDLE_FPS);
    }
}

/** The figure on a soft disc of the aura colour, its mouth at mouth_y of the picture's height:
 *  the dialogue portrait draws its talking mouth at that point. */
Image bust(const Look& look, Rgba aura, float mouth_y) {
    constexpr float SCALE = 2.3f, MOUTH = 43.0f;  // the figure's mouth row, frame units
    Image img(256, 256);
    img.circle({128, 118}, 112, {aura.with_alpha(0.35f), {}, 0});
    Figure(look).draw(img, Facing::Down, false, 0, 128 - 48 * SCALE, mouth_y * 256 - MOUTH * SCALE, SCALE);
    return img;
}

void portraits(AssetSink& sink, const std::vector<Villager>& all) {
    struct Row { const char* name; const char* villager; Rgba aura; float mouth_y; };
    const Row rows[] = {
        {"hua_lao", "hualao", rgb(0.95f, 0.78f, 0.42f), 0.3f},         {"elder", "elder", rgb(0.45f, 0.95f, 0.78f), 0.3f},
        {"yen_tieu", "yen_tieu", rgb(0.55f, 0.85f, 1.0f), 0.29f},      {"bach_chi", "bach_chi", rgb(0.75f, 1.0f, 0.82f), 0.34f},
        {"thach_cam", "thach_cam", rgb(1.0f, 0.55f, 0.38f), 0.33f},    {"luc_dang", "luc_dang", rgb(0.55f, 1.0f, 0.62f), 0.32f},
        {"lieu_mac_ha", "lieumacha", rgb(0.65f, 1.0f, 0.85f), 0.3f},   {"co_tran_nhac", "contrannhac", rgb(1.0f, 0.62f, 0.3f), 0.34f},
        {"van_tuoc", "vantuoc", rgb(0.45f, 0.9f, 1.0f), 0.36f},
    };
    for (const auto& r : rows)
        for (const auto& v : all)
            if (std::string(v.art) == r.villager)
                sink.picture(std::string("td/portraits/") + r.name + ".png", bust(v.look, r.aura, r.mouth_y));
}

}  // namespace

void write_people(AssetSink& sink) {
    player_bodies(sink);
    const auto all = villagers();
    villager_strips(sink, all);
    portraits(sink, all);
}

}  // namespace assetgen
