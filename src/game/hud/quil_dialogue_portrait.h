#pragma once
// The speaker's portrait at the dialogue box's left: a breathing aura of discs, three turning
// arcs and a ring of gold motes around the picture, which bobs gently; a painted portrait may
// have a mouth that moves while the line is typed; a thin gold frame. Speakers with a painted
// portrait are listed in DIALOGUE_PORTRAITS; a roster character without one shows the first
// frame of its idle strip; anyone else gets the aura and the frame alone. Redrawn every frame
// while shown; the pointer goes through it.
#include <array>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/texture_region.h"

/** A speaker with a painted portrait: assets/td/portraits/<art>.png. */
struct QuilPortraitRow {
    std::string_view speaker;  /**< the name exactly as a dialogue line gives it */
    std::string_view art;
    eng::Color aura;
    eng::Vec2 mouth;           /**< fractions of the drawn picture's width and height */
    bool mouth_on;
};

class QuilDialoguePortrait : public eng::Control {
public:
    static constexpr eng::Color DEFAULT_AURA{0.55f, 0.95f, 0.8f};
    static constexpr eng::Vec2 DEFAULT_MOUTH{0.5f, 0.42f};
    static constexpr std::array<QuilPortraitRow, 9> DIALOGUE_PORTRAITS{{
        {"Hứa Thủ Nguyên", "hua_lao", {0.95f, 0.78f, 0.42f}, {0.5f, 0.3f}, false},
        {"Hà Rirez Tùng", "elder", {0.45f, 0.95f, 0.78f}, {0.5f, 0.3f}, false},
        {"Yến Tiêu", "yen_tieu", {0.55f, 0.85f, 1.0f}, {0.5f, 0.29f}, true},
        {"Bạch Chi", "bach_chi", {0.75f, 1.0f, 0.82f}, {0.5f, 0.34f}, true},
        {"Thạch Cẩm", "thach_cam", {1.0f, 0.55f, 0.38f}, {0.5f, 0.33f}, true},
        {"Lục Đăng", "luc_dang", {0.55f, 1.0f, 0.62f}, {0.5f, 0.32f}, true},
        {"Liễu Mặc Hà", "lieu_mac_ha", {0.65f, 1.0f, 0.85f}, {0.5f, 0.3f}, true},
        {"Cổ Trấn Nhạc", "co_tran_nhac", {1.0f, 0.62f, 0.3f}, {0.5f, 0.34f}, false},
        {"Vân Tước", "van_tuoc", {0.45f, 0.9f, 1.0f}, {0.52f, 0.36f}, true},
    }};

    QuilDialoguePortrait();

    /** Picks the picture, aura and mouth for a speaker (see the header). */
    void choose(std::string_view speaker);
    void set_talking(bool on) { talking = on; }
    /** How far the mouth is open now, 0..1 (0 while not talking). */
    float mouth_open() const;

    eng::TextureRegion tex;  /**< the picture; invalid: none */
    eng::Color aura = DEFAULT_AURA;
    eng::Vec2 mouth = DEFAULT_MOUTH;
    bool mouth_on = true;
    bool talking = false;
    double t = 0.0;          /**< the portrait's own clock, s */

protected:
    void process(double dt) override;
    void draw(eng::Canvas& canvas) override;

private:
    void draw_aura(eng::Canvas& c, eng::Vec2 centre) const;
    void draw_picture(eng::Canvas& c) const;
};
