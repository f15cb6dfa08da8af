#pragma once
// Helpers the panel pages share. The host's names for them:
//   _card -> card, _fit_label -> fit_label, _vscroll -> vscroll, _scroll_vbox -> scroll_vbox,
//   _text_row -> text_row.
// Every scrolling list of a page is made by vscroll, named, so it keeps its offset and glide
// across the page's rebuilds.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_region.h"
#include "game/ui/quil_style.h"

namespace eng {
class Control;
class Label;
class Node;
class Panel;
class VBoxContainer;
}  // namespace eng
class QuilPanels;

class QuilPanelKit {
public:
    QuilPanelKit() = delete;

    static constexpr eng::Color CARD_BG{0.13f, 0.09f, 0.045f, 0.96f};
    static constexpr eng::Color ROW_BG{0.22f, 0.12f, 0.06f, 0.97f};
    static constexpr eng::Vec2 ROW_SIZE{732.0f, 92.0f};

    /** Fixed: the body is cut to its 48 px box. Grow: the row grows until the whole body shows. */
    enum class RowFit { Fixed, Grow };

    /** A style-kit panel at rect that clips its contents. */
    static eng::Panel* card(eng::Node& parent, eng::Rect2 rect, eng::Color bg = CARD_BG);
    /** Makes label a one-line box of w x h: words wrap and only the first line shows. */
    static eng::Label* fit_label(eng::Label& label, float w, float h);
    /** A touch list at rect in parent, named for the host's keeper, holding a column with 8 px
     *  between rows and at least content_w wide; returns the column. */
    static eng::VBoxContainer* vscroll(QuilPanels& host, eng::Node& parent, eng::Rect2 rect, float content_w,
                                       std::string name);
    /** vscroll over the body from (0, 8) to (764, 516), 732 wide, rows 10 px apart. */
    static eng::VBoxContainer* scroll_vbox(QuilPanels& host, eng::Node& body, std::string name);
    /** A 732 x 92 row: an optional 64 px icon, a title line in accent and a wrapped muted body. */
    static eng::Panel* text_row(eng::Node& parent, std::string title, std::string body, eng::Color accent,
                                std::string_view icon_path = {}, RowFit fit = RowFit::Fixed);

    /** A label in rect, wrapped at words on at most lines lines (0: no limit), top-aligned. */
    static eng::Label* wrapped(eng::Node& parent, std::string text, eng::Rect2 rect, float size, eng::Color color,
                               QuilStyle::Bold bold = QuilStyle::Bold::No, int lines = 2,
                               eng::HAlign align = eng::HAlign::Left);
    /** A character's picture in rect, tinted; the glyph "仙" in gold when there is none. */
    static eng::Control* figure(eng::Node& parent, const eng::TextureRegion& picture, eng::Rect2 rect,
                                eng::Color tint = {1, 1, 1, 1});
    /** A panel at rect filled in fill with a border of width px in border. */
    static eng::Panel* framed(eng::Node& parent, eng::Rect2 rect, eng::Color fill, eng::Color border, float width,
                              float radius = 10.0f);
};
