// sword_baked_capture: which sprite strip a sword bearer uses standing, walking and in the idle
// loop, shown on eight bearers and one at 45 % of its loop.
#include <ostream>
#include <vector>

#include "game/world/quil_actor.h"
#include "world_tools.h"

namespace capture {

namespace {

constexpr float BELOW = 40.0f;  /**< caption baseline under the foot point, px */
constexpr float SIZE = 20.0f;

// One bearer of the sheet. It has no weapon type or height: place() gives them all weapon type 5,
// and its caller passes the height.
struct Bearer {
    eng::Vec2 pos;
    const char* gender;
    const char* skin;
    const char* facing;
    const char* act;
    const char* caption;
};

const std::vector<Bearer> SHEET{
    {{170, 300}, "m", "tl", "down", "idle", "Rirez Liên nam · trước"},
    {{420, 300}, "m", "tl", "up", "idle", "Rirez Liên nam · sau"},
    {{670, 300}, "f", "tl", "right", "idle", "Rirez Liên nữ · phải"},
    {{920, 300}, "f", "tl", "left", "idle", "Rirez Liên nữ · trái"},
    {{170, 640}, "m", "tl", "right", "walk", "Rirez Liên đi · phải"},
    {{420, 640}, "f", "tl", "up", "walk", "Rirez Liên đi · sau"},
    {{670, 640}, "m", "", "down", "walk", "Rirez y đi · trước"},
    {{920, 640}, "f", "f1", "down", "idle", "Bạch y · trước"},
};

// Names the strip the actor would use in its present state, so call it after the facing, act or
// loop phase has been set. An empty strip prints as "?", which keeps the report line readable.
std::string strip_of(const QuilActor& a) {
    const QuilSpriteStrip& s = a._strip_for();
    return s.empty() ? "?" : s.rel;
}

// Does not record the actor: a caller that wants it hidden later must keep the returned pointer
// itself.
QuilActor* place(Kit& kit, CaptionLayer& captions, const Bearer& b, int id, double height) {
    CharacterSpec spec;
    spec.pos = b.pos;
    spec.id = id;
    spec.height = height;
    spec.gender = b.gender;
    spec.look = weapon_look(5, b.skin);
    spec.facing = b.facing;
    spec.act = b.act;
    QuilActor* a = make_character(kit.root(), spec);
    captions.add_below(*a, b.caption, BELOW, SIZE);
    return a;
}

// Shows one hero alone, caught part of the way through its loop. The sheet's bearers are hidden
// but stay in shown, so its size still gives the next free id: after eight bearers the hero gets
// 9. The hero itself is not added to the list.
void loop(Kit& kit, CaptionLayer& captions, std::vector<QuilActor*>& shown) {
    for (QuilActor* a : shown) a->set_visible(false);
    captions.clear();
    QuilActor* hero =
        place(kit, captions, {{640, 520}, "m", "tl", "down", "idle", "Hóa Thần Lv40: kiếm rời lưng bay một vòng"},
              int(shown.size()) + 1, 230);
    hero->level = QuilActor::IDLE_LOOP_MIN_LEVEL;
    // Forced before the strip and state are read, so the report line and the picture describe the
    // same moment, 0.45 of the way round.
    hero->force_idle_loop(0.45);
    hero->queue_redraw();
    kit.report.out << "[sword-baked] loop strip=" << strip_of(*hero) << " state=" << hero->weapon_state() << std::endl;
    kit.capture("sword-baked", "sword_baked_loop.png");
}

}  // namespace

int sword_baked(Kit& kit, const Args&) {
    kit.use_folder("screenshots-sword-baked");
    kit.make_picture_folder();
    kit.root().make_child<Backdrop>(Road::Band);
    auto* captions = kit.root().make_child<CaptionLayer>();
    std::vector<QuilActor*> shown;
    for (const Bearer& b : SHEET) {
        // The id is worked out before push_back runs, so the first bearer gets 1 and the eighth
        // gets 8. Strip and state are then read from the actor just added, before the sheet is
        // captured.
        shown.push_back(place(kit, *captions, b, int(shown.size()) + 1, 185));
        kit.report.out << "[sword-baked] strip=" << strip_of(*shown.back()) << " state=" << shown.back()->weapon_state()
                       << std::endl;
    }
    kit.capture("sword-baked", "sword_baked_sheet.png");
    loop(kit, *captions, shown);
    return kit.report.verdict(true, "SWORD BAKED CAPTURE OK", "SWORD BAKED CAPTURE FAIL");
}

}  // namespace capture
