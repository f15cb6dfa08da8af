// idle_weapon_capture: how each weapon type rests on a standing character, the diagonal facings
// of sword bearers, and the level-40 idle-weapon loop frame by frame.
#include <cstdio>
#include <ostream>
#include <vector>

#include "game/world/quil_actor.h"
#include "world_tools.h"

namespace capture {

namespace {

constexpr float BELOW = 42.0f;  /**< caption baseline under the foot point, px */
constexpr float SIZE = 22.0f;

// One row of a sheet. height comes last and has a default, so a row may leave it out: the ninth
// row of SHEET asks for 170 and loop() for 230, while the others stand at 190.
struct Bearer {
    eng::Vec2 pos;
    const char* gender;
    const char* skin;
    int weapon_type;
    const char* facing;
    const char* caption;
    double height = 190.0;
};

const std::vector<Bearer> SHEET{
    {{170, 300}, "m", "tl", 5, "down", "Kiếm đeo lưng · trước"},
    {{420, 300}, "m", "tl", 5, "up", "Kiếm đeo lưng · sau"},
    {{670, 300}, "f", "tl", 5, "right", "Kiếm đeo lưng · phải"},
    {{920, 300}, "f", "tl", 5, "left", "Kiếm đeo lưng · trái"},
    {{170, 640}, "f", "tl", 6, "down", "Quạt dắt hông"},
    {{420, 640}, "m", "tl", 4, "right", "Phi đao dắt hông"},
    {{670, 640}, "m", "", 2, "up", "Thương đeo lưng"},
    {{920, 640}, "f", "", 3, "down", "Cung đeo lưng"},
    {{1150, 470}, "m", "tl", 1, "up", "Đao đeo lưng", 170.0},
};

const std::vector<Bearer> DIAGONALS{
    {{320, 340}, "m", "tl", 5, "downright", "Kiếm chéo phải"},
    {{640, 340}, "f", "tl", 5, "downright", "Kiếm chéo phải"},
    {{960, 340}, "m", "tl", 5, "downleft", "Kiếm chéo trái"},
    {{480, 620}, "m", "tl", 5, "right", "Kiếm ngang phải · nam"},
    {{800, 620}, "m", "tl", 5, "left", "Kiếm ngang trái · nam"},
};

// State shared by the sheets and the loop. captions must be set before the first clear() or
// place(), which both dereference it. next_id is not reset between sheets, so ids stay distinct:
// SHEET takes 1 to 9, DIAGONALS 10 to 14 and the loop's hero 15.
struct Scene {
    CaptionLayer* captions = nullptr;
    std::vector<QuilActor*> shown;
    int next_id = 1;
};

/** Hides what the last sheet showed and clears its captions. */
void clear(Scene& s) {
    // The actors are only hidden, not deleted; once the list is emptied, this scene has no pointer
    // left to them.
    for (QuilActor* a : s.shown) a->set_visible(false);
    s.shown.clear();
    s.captions->clear();
}

// Makes the actor first, because the caption is hung on it, then records it in shown so that the
// next clear() hides it.
QuilActor* place(Kit& kit, Scene& s, const Bearer& b) {
    CharacterSpec spec;
    spec.pos = b.pos;
    spec.id = s.next_id++;
    spec.height = b.height;
    spec.gender = b.gender;
    spec.look = weapon_look(b.weapon_type, b.skin);
    spec.facing = b.facing;
    QuilActor* a = make_character(kit.root(), spec);
    s.captions->add_below(*a, b.caption, BELOW, SIZE);
    s.shown.push_back(a);
    return a;
}

// Clears first, so the picture holds this sheet's bearers alone. The printed state is read as soon
// as each actor is made, before the capture.
void sheet(Kit& kit, Scene& s, const std::vector<Bearer>& bearers, const char* file, bool print) {
    clear(s);
    for (const Bearer& b : bearers) {
        QuilActor* a = place(kit, s, b);
        if (print)
            kit.report.out << "[idle-weapon] state=" << a->weapon_state() << " facing=" << a->facing
                           << " wt=" << a->weapon_type << std::endl;
    }
    kit.capture("idle-weapon", file);
}

std::string loop_file(int i) {
    // The longest name used here, such as loop_25.png, takes 11 characters and the terminator. The
    // zero padding keeps the files in frame order when sorted by name.
    char name[32];
    std::snprintf(name, sizeof name, "loop_%02d.png", i);
    return name;
}

// Takes 26 pictures of one hero: 00 before any phase is forced, 01 to 24 along the loop, and 25
// after it.
void loop(Kit& kit, Scene& s) {
    clear(s);
    QuilActor* hero = place(kit, s, {{640, 520}, "m", "tl", 5, "down", "Hóa Thần Lv40: kiếm bay một vòng rồi về lưng", 230});
    hero->level = QuilActor::IDLE_LOOP_MIN_LEVEL;
    kit.capture("idle-weapon", loop_file(0));
    for (int i = 1; i <= 24; ++i) {
        // The divisor is a double, so i = 6 gives 0.25 and i = 24 gives 1.0; an integer 24 would
        // give 0 for each frame but the last.
        hero->force_idle_loop(i / 24.0);
        hero->queue_redraw();
        kit.capture("idle-weapon", loop_file(i));
    }
    // A value outside the 0 to 1 range of the forced frames, set before the last picture and the
    // printed state so that both come after it.
    hero->_loop_t = -1.0;
    hero->queue_redraw();
    kit.capture("idle-weapon", loop_file(25));
    kit.report.out << "[idle-weapon] hero state after=" << hero->weapon_state() << std::endl;
}

}  // namespace

int idle_weapon(Kit& kit, const Args&) {
    kit.use_folder("screenshots-idle-weapon");
    // Made like the other tools' folders: a missing one would lose every picture.
    kit.make_picture_folder();
    kit.root().make_child<Backdrop>(Road::BandWithEdge);
    Scene s;
    s.captions = kit.root().make_child<CaptionLayer>();
    sheet(kit, s, SHEET, "idle_sheet.png", true);
    sheet(kit, s, DIAGONALS, "idle_diag_sheet.png", false);
    loop(kit, s);
    return kit.report.verdict(true, "IDLE WEAPON CAPTURE OK", "IDLE WEAPON CAPTURE FAIL");
}

}  // namespace capture
