// The four steps of the sect choice, each built whole on the 1280 x 720 canvas.
//
// [SECTION] index: building blocks (texts, cards, the choice rule), heading, sects, branches,
// elements, confirmation.
#include <array>
#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs/quil_defs.h"
#include "game/ui/quil_sect_choice.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world_looks.h"

using eng::Color;
using eng::Json;
using eng::Rect2;
using S = QuilStyle;

// ---- [SECTION] building blocks ------------------------------------------------------------
namespace {

constexpr Color BACKDROP{0.03f, 0.018f, 0.008f, 0.97f};
constexpr Color CARD_FACE{0.22f, 0.12f, 0.06f, 0.98f};
constexpr Color OVERCOME_BY{1.0f, 0.55f, 0.45f};
constexpr Color WARNING{1.0f, 0.62f, 0.45f};
/** What a held card shows over its face (a flat button draws only while held). */
constexpr Color HELD_WASH{1.0f, 0.85f, 0.5f, 0.12f};
constexpr float CARD_BORDER = 3.0f;
constexpr float CARD_RADIUS = 14.0f;

struct Heading {
    std::string_view title;
    std::string_view subtitle;
};
// Indexed by _step, which _go clamps to 0..3; a new step needs an entry here and a new clamp
// limit.
constexpr std::array<Heading, 4> HEADINGS = {{
    {"ĐẠI HỘI CHIÊU MỘ ĐỆ TỬ — CHỌN MÔN PHÁI", "Ba môn phái mở cửa. Lựa chọn này là vĩnh viễn."},
    {"CHỌN NHÁNH VŨ KHÍ", "Mỗi môn phái có hai nhánh vũ khí — vũ khí trên tay sẽ theo nhánh đã chọn."},
    {"CHỌN NGŨ HÀNH", "Ngũ hành độc lập với môn phái: khắc hệ +15% sát thương · bị khắc −15%."},
    {"XÁC NHẬN CON ĐƯỜNG TU TIÊN",
     "Môn phái và nhánh vũ khí vĩnh viễn. Ngũ hành đổi được bằng Nghịch Ngũ Hành Đan (hồi 7 ngày)."},
}};
/** The character line of elements 1..5. */
constexpr std::array<std::string_view, 6> ELEMENT_TRAITS = {
    "",
    "Sắc bén, xuyên phá",
    "Sinh sôi, hồi phục",
    "Linh hoạt, khống chế",
    "Bùng nổ, thiêu đốt",
    "Vững chãi, phòng thủ",
};
constexpr std::string_view CYCLES =
    "Vòng sinh: Kim → Thủy → Mộc → Hỏa → Thổ → Kim · Vòng khắc: Kim → Mộc → Thổ → Thủy → Hỏa → Kim";
constexpr std::string_view PERMANENT =
    "⚠ Môn phái + nhánh vĩnh viễn. Ngũ hành đổi bằng Nghịch Ngũ Hành Đan, hồi 7 ngày.";

enum class Face { Regular, Bold, Logo };

/** A centred text, word-wrapped and clipped to its box; the pointer goes through it. */
eng::Label* text(eng::Node& parent, std::string s, float size, Color color, Rect2 box, Face face = Face::Regular) {
    eng::Label* l = S::label(parent, std::move(s), size, color, box.position(),
                             face == Face::Bold ? S::Bold::Yes : S::Bold::No, eng::HAlign::Center, eng::Wrap::Word);
    // The label builder chooses only between regular and bold, so the logo face has to replace its
    // role afterwards.
    if (face == Face::Logo) l->set_font(S::LOGO_ROLE, size);
    l->set_clip_text(true);
    // The builder sets only a position. Without this size there would be no box to centre, wrap
    // and clip the text in.
    l->set_size(box.size());
    return l;
}

/** A picture in its box, nothing when there is none. */
void picture(eng::Node& parent, const eng::TextureRegion& pic, Rect2 box) {
    // The builder accepts a whole texture only, so the box is made with an empty one and then
    // given the region, which may be a part of a larger picture.
    if (pic.valid()) S::texture_rect(parent, {}, box)->set_picture(pic);
}

/** A card: a panel bordered in its colour, covered by a flat button of its size that chooses. */
eng::Panel* card(eng::Node& parent, Rect2 rect, Color color, std::function<void()> choose) {
    eng::StyleBox face = S::panel_style(CARD_FACE, color, CARD_RADIUS);
    // Widens the 1 px border that panel_style sets.
    face.set_border(CARD_BORDER, color);
    auto* panel = parent.make_child<eng::Panel>(face);
    panel->set_rect(rect);
    // The rect starts at 0, 0 because it is in the panel's coordinates. Callers add the card's
    // texts and pictures after this button, as later siblings lying over it, so those must let the
    // pointer through or the card stops answering presses there.
    eng::Button* b = S::button(*panel, "", {0, 0, rect.w, rect.h}, std::move(choose));
    b->set_flat(true);
    b->set_style(eng::ButtonState::Pressed, eng::StyleBox::flat(HELD_WASH).set_radius(CARD_RADIUS));
    return panel;
}

/** The left edge of a centred row of n cards. */
float row_left(size_t n, float width, float gap) {
    // Three cards of 360 with gaps of 20 take 3 * 360 + 2 * 20 = 1120, so the row starts at (1280
    // - 1120) / 2 = 80. The test on n keeps the unsigned n - 1 from wrapping round for an empty
    // list.
    const float total = float(n) * width + float(n > 0 ? n - 1 : 0) * gap;
    return (QuilSectChoice::CANVAS.x - total) * 0.5f;
}

/** A sect's or a branch's choice: its numeric id, else its place + 1. */
int choice_of(const Json& rec, size_t place) {
    const Json* id = eng::find_key(rec, "id");
    // The fallback counts from 1, so the first record without an id gives 1 and does not collide
    // with 0, which means not chosen. The sum is done in double and saturated, so a huge place
    // cannot overflow the int.
    return id && id->is_number() ? eng::as_int(*id) : eng::saturate_int(double(place) + 1.0);
}

/** The record of a list whose choice is want; an empty record when none. */
const Json& chosen(const Json& list, int want) {
    // Uses the same numbering as the cards, so a number stored by a press finds its record again
    // even when the record has no id. With duplicate ids the first one wins. The result can refer
    // into list, so the list must outlive it.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_object() && choice_of(list[i], i) == want) return list[i];
    }
    return eng::empty_object();
}

/** A rating as written, "?" when it is missing or not a value. */
std::string rating(const Json& sect, std::string_view key) {
    const Json* v = eng::find_key(sect, key);
    // Objects, arrays, booleans and null all end up as "?", so only a number or a string reaches
    // the text.
    return v && (v->is_number() || v->is_string()) ? eng::id_text(*v) : "?";
}

/** The motto up to its first full stop; whole when it has none or begins with one. */
std::string first_sentence(const std::string& motto) {
    const size_t stop = motto.find('.');
    // "One. Two." gives "One."; the + 1 keeps the full stop. A stop at place 0 would leave a lone
    // ".", hence the whole motto in that case.
    return stop == std::string::npos || stop == 0 ? motto : motto.substr(0, stop + 1);
}

/** The element that overcomes e, 0 for none. */
int overcomer_of(int e) {
    // KHAC maps an element to the one it overcomes, so the reverse question needs a search for the
    // x whose entry is e. Slot 0 is skipped because elements run from 1 to 5.
    for (int x = 1; x <= 5; ++x) {
        if (QuilDefs::KHAC[size_t(x)] == e) return x;
    }
    return 0;
}

std::string element_name(int e) { return std::string(QuilDefs::element_name(e)); }

}  // namespace

// ---- [SECTION] heading --------------------------------------------------------------------
void QuilSectChoice::_build_heading() {
    // Added before the step's other children so that they are drawn over it. _build calls this
    // first for that reason.
    auto* backdrop = _canvas->make_child<eng::ColorRect>(BACKDROP);
    backdrop->set_pointer_filter(eng::PointerFilter::Ignore);
    backdrop->set_rect({{0, 0}, CANVAS});
    const Heading& h = HEADINGS[size_t(_step)];
    text(*_canvas, std::string(h.title), 34, S::GOLD, {0, 18, CANVAS.x, 50}, Face::Bold);
    text(*_canvas, std::string(h.subtitle), 17, S::MUTED, {40, 70, CANVAS.x - 80, 28});
}

void QuilSectChoice::_build_back() {
    // _build adds this button only for steps above 0, so the target is never below 0.
    S::button(*_canvas, "← Quay lại", {28, 648, 180, 46}, [this] { _go(_step - 1); }, 17);
}

eng::TextureRegion QuilSectChoice::_char_picture(int sect) const {
    return QuilWorldLooks::char_tex(sect, _gender);
}

// ---- [SECTION] sects ----------------------------------------------------------------------
void QuilSectChoice::_build_sects() {
    constexpr float W = 360, H = 470, GAP = 20, TOP = 116, IN = 16, IW = W - 2 * IN;
    // Held in a local for the whole method, since each sect below is a reference into it.
    const Json sects = QuilDefs::sects();
    float x = row_left(sects.size(), W, GAP);
    for (size_t i = 0; i < sects.size(); ++i, x += W + GAP) {
        const Json& sect = sects[i];
        const int id = choice_of(sect, i);
        const Color color = QuilDefs::sect_color(id);
        // The id is captured by value because the press comes long after this loop has ended. An
        // earlier _branch may survive a change of sect here, but the way forward leads through the
        // branch step, which sets it again.
        eng::Panel* c = card(*_canvas, {x, TOP, W, H}, color, [this, id] {
            _sect = id;
            _go(1);
        });
        text(*c, eng::read_str(sect, "name"), 30, color, {IN, 14, IW, 48}, Face::Logo);
        picture(*c, _char_picture(id), {IN, 66, IW, 170});
        text(*c, eng::read_str(sect, "role"), 16, S::INK, {IN, 242, IW, 44});
        // The lines below the branch list hang from y, so each branch pushes them down by 26. Two
        // branches give y = 342 and an envoy line from 424 to 460, inside the 470 tall card; a
        // third would take it to 486, past the edge.
        float y = 290;
        for (const Json& b : eng::read_arr(sect, "branches")) {
            text(*c, eng::read_str(b, "name") + " (" + eng::read_str(b, "weaponName") + ")", 18, S::GOLD,
                 {IN, y, IW, 26}, Face::Bold);
            y += 26;
        }
        text(*c, "Công " + rating(sect, "cong") + " · Thủ " + rating(sect, "thu"), 16, S::MUTED, {IN, y + 4, IW, 24});
        text(*c, first_sentence(eng::read_str(sect, "philosophy")), 16, S::GOLD, {IN, y + 32, IW, 46}, Face::Bold);
        const std::string envoy = eng::read_str(sect, "envoy");
        // The loop's own increment still runs on continue, so the next card keeps its place.
        if (envoy.empty()) continue;
        text(*c, eng::read_str(sect, "envoyTitle") + " " + envoy + " — chạm sứ giả ở đài để nghe lời mời", 13, S::MUTED,
             {IN, y + 82, IW, 36});
    }
}

// ---- [SECTION] branches -------------------------------------------------------------------
void QuilSectChoice::_build_branches() {
    constexpr float W = 430, H = 420, GAP = 30, TOP = 150, IN = 16, IW = W - 2 * IN;
    const Json sects = QuilDefs::sects();
    const Json& sect = chosen(sects, _sect);
    // With no matching sect the step shows just its heading and the back button, which _build adds
    // around this call.
    if (sect.empty()) return;
    const Color color = QuilDefs::sect_color(_sect);
    text(*_canvas, eng::read_str(sect, "name"), 24, color, {0, 104, CANVAS.x, 40}, Face::Logo);
    const Json& branches = eng::read_arr(sect, "branches");
    float x = row_left(branches.size(), W, GAP);
    for (size_t i = 0; i < branches.size(); ++i, x += W + GAP) {
        const Json& b = branches[i];
        const int id = choice_of(b, i);
        eng::Panel* c = card(*_canvas, {x, TOP, W, H}, color, [this, id] {
            _branch = id;
            _go(2);
        });
        text(*c, eng::read_str(b, "name"), 30, S::GOLD, {IN, 18, IW, 44}, Face::Bold);
        text(*c, "Vũ khí: " + eng::read_str(b, "weaponName"), 20, S::INK, {IN, 66, IW, 30}, Face::Bold);
        // A read number, so the path can only ever hold digits.
        const int weapon = eng::read_int(b, "weaponType");
        // Type 3 gives "assets/weapons/w3_g2.png". At 0 or below no path is built and the
        // picture's space stays blank.
        if (weapon > 0) {
            const std::string path = "assets/weapons/w" + std::to_string(weapon) + "_g2.png";
            picture(*c, {S::tex(path), {}}, {IN, 102, IW, 150});
        }
        text(*c, eng::read_str(b, "role"), 16, S::MUTED, {IN, 260, IW, 46});
        std::string moves = "Chiêu thức: ";
        // Five moves, 0 to 4, looked up by sect, move and branch. The separator goes before each
        // one except the first, so none trails at the end.
        for (int k = 0; k <= 4; ++k) {
            if (k > 0) moves += " · ";
            moves += eng::read_str(QuilDefs::skill(_sect, k, id), "name");
        }
        text(*c, std::move(moves), 15, S::INK, {IN, 314, IW, 90});
    }
}

// ---- [SECTION] elements -------------------------------------------------------------------
void QuilSectChoice::_build_elements() {
    constexpr float W = 218, H = 380, GAP = 16, TOP = 130, IN = 8, IW = W - 2 * IN;
    // Five cards take 5 * 218 + 4 * 16 = 1154, leaving (1280 - 1154) / 2 = 63 on each side.
    float x = row_left(5, W, GAP);
    for (int e = 1; e <= 5; ++e, x += W + GAP) {
        const Color color = QuilDefs::element_color(e);
        eng::Panel* c = card(*_canvas, {x, TOP, W, H}, color, [this, e] {
            _element = e;
            _go(3);
        });
        text(*c, element_name(e), 54, color, {IN, 28, IW, 84}, Face::Bold);
        // The blank slot 0 of the table lets the element number index it directly, with no - 1.
        text(*c, std::string(ELEMENT_TRAITS[size_t(e)]), 16, S::INK, {IN + 4, 122, IW - 8, 48});
        text(*c, "Sinh " + element_name(QuilDefs::SINH[size_t(e)]), 16, S::MUTED, {IN, 196, IW, 26});
        // The percentages here, in the line below and in this step's subtitle are fixed text, not
        // read from the definitions, so a change to the damage rule has to be made in all three.
        text(*c, "Khắc " + element_name(QuilDefs::KHAC[size_t(e)]) + " (+15%)", 16, S::MUTED, {IN, 226, IW, 26});
        text(*c, "Bị " + element_name(overcomer_of(e)) + " khắc (−15%)", 15, OVERCOME_BY, {IN, 274, IW, 48});
    }
    text(*_canvas, std::string(CYCLES), 16, S::GOLD, {20, TOP + H + 26, CANVAS.x - 40, 30}, Face::Bold);
}

// ---- [SECTION] confirmation ---------------------------------------------------------------
void QuilSectChoice::_build_confirm() {
    constexpr Rect2 PANEL{300, 116, 680, 400};
    const Json sects = QuilDefs::sects();
    const Json& sect = chosen(sects, _sect);
    // Searched inside the chosen sect because a branch number has a meaning only there; two sects
    // may both have a branch 1.
    const Json& branch = chosen(eng::read_arr(sect, "branches"), _branch);

    eng::StyleBox face = S::panel_style(CARD_FACE, S::GOLD, 16.0f);
    face.set_border(CARD_BORDER, S::GOLD);
    auto* panel = _canvas->make_child<eng::Panel>(face);
    panel->set_rect(PANEL);
    const eng::TextureRegion pic = _char_picture(_sect);
    picture(*panel, pic, {24, 24, 200, 352});
    // With a picture the text starts at 240, 16 past the picture's right edge at 24 + 200, and is
    // 680 - 240 - 24 = 416 wide. Without one it moves to the 24 margin and widens to 632, so no
    // hole is left.
    const float left = pic.valid() ? 240 : 24, w = PANEL.w - left - 24;
    text(*panel, eng::read_str(sect, "name"), 32, QuilDefs::sect_color(_sect), {left, 22, w, 52}, Face::Logo);
    text(*panel, eng::read_str(branch, "name") + " · Vũ khí " + eng::read_str(branch, "weaponName"), 21, S::GOLD,
         {left, 84, w, 32}, Face::Bold);
    text(*panel, "Ngũ hành: " + element_name(_element), 24, QuilDefs::element_color(_element), {left, 124, w, 38},
         Face::Bold);
    text(*panel, "“" + eng::read_str(sect, "philosophy") + "”", 16, S::MUTED, {left, 172, w, 110});
    text(*panel, std::string(PERMANENT), 16, WARNING, {left, 292, w, 84}, Face::Bold);

    // Placed on the canvas below the panel, at y = 116 + 400 + 20 = 536. The handler reads the
    // three members when pressed and only emits them; the screen stays open until its owner hides
    // it.
    S::button(*_canvas, "Bái nhập môn phái", {490, PANEL.y + PANEL.h + 20, 300, 58},
              [this] { sect_chosen.emit(_sect, _branch, _element); }, 21, S::Accent::Yes);
}
