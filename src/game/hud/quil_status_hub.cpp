/*
 * Lays out the player's portrait, level, name, realm and two bars at fixed places, then refills
 * them from a state record. build creates the widgets and has to run before show, which uses their
 * pointers unchecked. show passes the picture through avatar_region and lets the result decide
 * between portrait and glyph.
 */
#include "game/hud/quil_status_hub.h"

#include <cstdio>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float WELL = 80.0f;
constexpr float TEXT_X = 94.0f;
constexpr float BAR_W = 236.0f;

/** "<prefix> cur / max", both truncated and saturated; the bar fills against max(max, 1). */
void show_bar(eng::ProgressBar& bar, eng::Label& text, const char* prefix, double cur, double mx) {
    // The bar gets the untruncated numbers; saturation concerns the text, since converting a
    // double outside int's range is undefined.
    QuilStyle::set_bar(bar, cur, mx);
    char buf[64];
    // The longer of the two prefixes takes 12 bytes in UTF-8 and two 11-character numbers with
    // their separators 26, well within 64.
    std::snprintf(buf, sizeof buf, "%s %d / %d", prefix, eng::saturate_int(cur), eng::saturate_int(mx));
    QuilHudKit::set_small_text(text, buf);
}

}  // namespace

QuilStatusHub::QuilStatusHub() : eng::Control("status_hub") {
    set_pointer_filter(eng::PointerFilter::Ignore);
    set_rect(RECT);
}

void QuilStatusHub::build() {
    eng::StyleBox well = QuilStyle::panel_style({0.06f, 0.05f, 0.04f, 0.78f}, QuilStyle::GOLD, WELL * 0.5f);
    _avatar_well = make_child<eng::Panel>(well);
    _avatar_well->set_pointer_filter(eng::PointerFilter::Ignore);
    _avatar_well->set_rect({4, 4, WELL, WELL});
    // The 6 px inset leaves a 68 px square; AVATAR_CROP is square too, so a full crop keeps its
    // proportions and fills it.
    _avatar = QuilStyle::texture_rect(*_avatar_well, {}, {6, 6, WELL - 12, WELL - 12}, eng::Stretch::KeepAspectCovered);
    _avatar->set_clip_contents(eng::Clip::Off);  // the avatar arrives as a region that fits the well
    _glyph = QuilStyle::label(*_avatar_well, "仙", 40.0f, QuilStyle::GOLD, {}, QuilStyle::Bold::No,
                              eng::HAlign::Center);
    _glyph->set_font(QuilStyle::TITLE_ROLE, 40.0f);
    _glyph->set_align(eng::HAlign::Center, eng::VAlign::Center);
    // The same square the portrait is centred in; show makes one of the two visible at a time.
    _glyph->set_rect({0, 0, WELL, WELL});
    auto* badge = make_child<eng::Panel>(QuilStyle::panel_style({0.12f, 0.07f, 0.03f, 0.95f}, QuilStyle::GOLD, 9.0f));
    badge->set_pointer_filter(eng::PointerFilter::Ignore);
    // Centred under the portrait: 18 + 52 / 2 = 44, as is 4 + 80 / 2. It overlaps the well's
    // lowest 14 px and ends at 88, the hub's own height.
    badge->set_rect({18, 70, 52, 18});
    _level_l = QuilHudKit::_small_label(*badge, "Lv0", {0, 0, 52, 18}, 12.0f, QuilStyle::GOLD);
    _name_l = QuilStyle::label(*this, "Đạo hữu", 18.0f, QuilStyle::INK, {TEXT_X, 2}, QuilStyle::Bold::Yes);
    _realm_l = QuilStyle::label(*this, "Phàm Nhân", 14.0f, QuilStyle::GOLD, {TEXT_X, 27});
    _hp_bar = QuilHudKit::_slim_bar(*this, {TEXT_X, 50, BAR_W, 16}, QuilStyle::HP_COL);
    // Same rectangle as the bar and made after it, so the numbers lie over the fill; the mana pair
    // below follows suit.
    _hp_l = QuilHudKit::_small_label(*this, {}, {TEXT_X, 50, BAR_W, 16}, 11.0f);
    _mp_bar = QuilHudKit::_slim_bar(*this, {TEXT_X, 70, BAR_W, 14}, MP_COL);
    _mp_l = QuilHudKit::_small_label(*this, {}, {TEXT_X, 70, BAR_W, 14}, 10.0f);
    // The bars keep a tap on them from the world; the rest of the hub lets it through.
    _hp_bar->set_pointer_filter(eng::PointerFilter::Stop);
    _mp_bar->set_pointer_filter(eng::PointerFilter::Stop);
}

void QuilStatusHub::show(const eng::Json& state, eng::TextureRegion avatar) {
    // Read once because the badge and the realm text both depend on it.
    const int level = eng::read_int(state, "level", 0);
    _name_l->set_text(eng::read_str(state, "name", "Đạo hữu"));
    QuilHudKit::set_small_text(*_level_l, "Lv" + std::to_string(level));
    _realm_l->set_text(QuilDefs::realm_text(eng::read_str(state, "realm"), level));
    show_bar(*_hp_bar, *_hp_l, "Khí Huyết", eng::read_num(state, "hp", 0.0), eng::read_num(state, "hpMax", 0.0));
    show_bar(*_mp_bar, *_mp_l, "Linh Lực", eng::read_num(state, "mp", 0.0), eng::read_num(state, "mpMax", 0.0));
    const eng::TextureRegion shown = avatar_region(avatar);
    _avatar->set_picture(shown);
    // Set on each call in opposite senses, so a portrait that goes away brings the glyph back.
    _avatar->set_visible(shown.valid());
    _glyph->set_visible(!shown.valid());
}

eng::TextureRegion QuilStatusHub::avatar_region(eng::TextureRegion avatar) {
    // A region with a size is a strip frame and passes unchanged; a zero-sized one stands for the
    // whole picture. An invalid picture is returned as it came, for show to test.
    if (!avatar.valid() || (avatar.region.w > 0 && avatar.region.h > 0)) return avatar;
    // A picture smaller than the crop shows what of the crop it has, never texels outside it.
    const eng::Rect2 crop = AVATAR_CROP.intersection({{0, 0}, avatar.texture.size()});
    // A 100 by 100 picture keeps 66 by 84 from (34, 16). One that the crop misses entirely, say 30
    // px wide, keeps its zero-sized region and is shown whole.
    if (crop.w > 0 && crop.h > 0) avatar.region = crop;
    return avatar;
}
