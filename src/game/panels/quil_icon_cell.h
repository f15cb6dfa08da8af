#pragma once
// One square of the bag grid or the worn-gear column (the host's _icon_cell): a rounded box whose
// border tells the grade, the selection or, from +4, the enhancement aura (with a glow); the
// item's icon, "+N" and "xN" in its corners, and the caption its caller gives. It draws all that
// itself, once (the bag rebuilds up to 120 cells: no label nodes, no ear-clipped boxes); its only
// children are a flat button over the whole cell and, from +4, the running aura. An empty record
// makes an empty slot. The caller adds the caption and the tooltip.
#include <functional>
#include <string>

#include "engine/io/json.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"

namespace eng {
class Button;
class Rng;
}  // namespace eng
class QuilEnhanceAura;

class QuilIconCell : public eng::Control {
public:
    static constexpr eng::Color BG{0.2f, 0.11f, 0.055f, 0.97f};
    static constexpr eng::Color BG_SELECTED{0.3f, 0.19f, 0.08f, 0.98f};
    static constexpr float RADIUS = 8.0f;

    /** How a cell looks, from its item and whether it is selected. */
    struct Look {
        bool empty = true;
        int aura_tier = 0;
        int grade = 0;
        eng::Color border;
        float border_width = 2.0f;
        eng::Color bg = BG;
        float glow = 0.0f;  /**< px the glow spreads; 0 for none */
    };
    static Look look_of(const eng::Json& it, bool selected);

    /** Adds a cell at rect to parent; rng gives its aura's start phase (none: phase 0). */
    static QuilIconCell* make(eng::Node& parent, eng::Rect2 rect, const eng::Json& it, std::function<void()> cb,
                              float icon_size = 40.0f, bool selected = false, eng::Rng* rng = nullptr);

    QuilIconCell(const eng::Json& it, std::function<void()> cb, float icon_size, bool selected, double aura_phase);

    /** Text under the icon from y top, centred, wrapped on at most lines lines. */
    void set_caption(std::string text, eng::Color color, float size, int lines, float top);
    const std::string& caption() const { return _caption; }

    const Look& look() const { return _look; }
    eng::Button* button() const { return _button; }
    /** Null below +4 and for an empty cell. */
    QuilEnhanceAura* aura() const { return _aura; }

protected:
    void draw(eng::Canvas& canvas) override;
    void on_resized() override;

private:
    void face(eng::Canvas& c) const;
    void corner_text(eng::Canvas& c, const std::string& text, float font_size, eng::Color color, bool right);
    void caption_lines(eng::Canvas& c);

    Look _look;
    eng::Texture _icon;
    float _icon_size;
    std::string _plus;         /**< "+N", empty when not enhanced */
    eng::Color _plus_color;
    std::string _count;        /**< "xN", empty for one */
    std::string _caption;
    eng::Color _caption_color;
    float _caption_size = 11.0f;
    int _caption_lines = 1;
    float _caption_top = 0.0f; /**< px */
    eng::Button* _button = nullptr;
    QuilEnhanceAura* _aura = nullptr;
};
