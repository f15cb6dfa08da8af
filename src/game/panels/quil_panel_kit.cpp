/*
 * Builds the pages' shared pieces from QuilStyle's widgets. The pieces build on each other:
 * scroll_vbox is vscroll with fixed geometry, and text_row starts from card and sizes its title
 * with fit_label. Each piece is added under the parent passed in, and the returned pointer only
 * serves further setup.
 */
#include "game/panels/quil_panel_kit.h"

#include <cmath>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/touch_scroll.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float ICON = 64.0f;
// The icon starts at x = 12 and is 64 px wide, which leaves 12 px before the text: 12 + 64 + 12 =
// 88.
constexpr float TEXT_LEFT_WITH_ICON = 88.0f;
constexpr float TEXT_LEFT = 16.0f;
constexpr float BODY_BOX_H = 48.0f;

/** Makes the row as much taller as its body needs past the box; the body is measured at its width
 *  inside the tree (outside one it has no lines, and the row keeps its size). */
void grow_to_body(eng::Panel& row, eng::Label& text) {
    const float need = std::ceil(text.content_height());
    if (need <= BODY_BOX_H) return;
    text.set_size({text.size().x, need});
    // Only the excess over the box is added: a body of 70 px gives a row of 92 + 70 - 48 = 114 px,
    // and the 6 px below the text stay.
    const eng::Vec2 size{QuilPanelKit::ROW_SIZE.x, QuilPanelKit::ROW_SIZE.y + need - BODY_BOX_H};
    row.set_custom_minimum_size(size);
    row.set_size(size);
}

}  // namespace

eng::Panel* QuilPanelKit::card(eng::Node& parent, eng::Rect2 rect, eng::Color bg) {
    eng::Panel* p = QuilStyle::make_panel(parent, rect, bg);
    p->set_clip_contents(eng::Clip::On);
    return p;
}

eng::Label* QuilPanelKit::fit_label(eng::Label& label, float w, float h) {
    // Wrapping keeps every line within w, so only the height needs a limit: no clip rectangle.
    label.set_wrap(eng::Wrap::Word);
    label.set_max_lines(1);
    label.set_size({w, h});
    return &label;
}

eng::VBoxContainer* QuilPanelKit::vscroll(QuilPanels& host, eng::Node& parent, eng::Rect2 rect, float content_w,
                                          std::string name) {
    eng::TouchScroll* list = QuilStyle::touch_scroll(parent, rect);
    auto* column = list->make_child<eng::VBoxContainer>(8.0f);
    column->set_custom_minimum_size({content_w, 0});
    // Registering may restore an earlier snapshot at once, while the column is still empty; the
    // caller adds the rows after this returns.
    host.keeper().add_list(std::move(name), *list);
    return column;
}

eng::VBoxContainer* QuilPanelKit::scroll_vbox(QuilPanels& host, eng::Node& body, std::string name) {
    // The 732 px equal ROW_SIZE.x, so a text_row fits the column exactly and 32 px of the list's
    // width remain beside it. The list ends at 8 + 508 = 516, inside the 524 px body.
    eng::VBoxContainer* column = vscroll(host, body, {0, 8, 764, 508}, 732, std::move(name));
    column->set_separation(10.0f);
    return column;
}

eng::Panel* QuilPanelKit::text_row(eng::Node& parent, std::string title, std::string body, eng::Color accent,
                                   std::string_view icon_path, RowFit fit) {
    eng::Panel* row = card(parent, {{0, 0}, ROW_SIZE}, ROW_BG);
    row->set_custom_minimum_size(ROW_SIZE);
    float left = TEXT_LEFT;
    if (!icon_path.empty()) {
        // A path whose texture is not valid leaves the row as if no icon had been asked for, with
        // the text at the left margin.
        if (const eng::Texture pic = QuilStyle::tex(icon_path); pic.valid()) {
            QuilStyle::texture_rect(*row, pic, {12, (ROW_SIZE.y - ICON) / 2, ICON, ICON});
            left = TEXT_LEFT_WITH_ICON;
        }
    }
    // The text keeps a 16 px margin on the right: 732 - 88 - 16 = 628 px with an icon, 700 px
    // without.
    const float w = ROW_SIZE.x - left - TEXT_LEFT;
    eng::Label* head = QuilStyle::label(*row, std::move(title), 20, accent, {left, 8});
    head->set_font(QuilStyle::TITLE_ROLE, 20);
    fit_label(*head, w, 30);
    eng::Label* text = QuilStyle::label(*row, std::move(body), 15, QuilStyle::MUTED, {left, 38}, QuilStyle::Bold::No,
                                        eng::HAlign::Left, eng::Wrap::Word);
    // The width must be set before grow_to_body, which measures the wrapped lines at that width. A
    // Fixed row keeps this height and clips the rest.
    text->set_size({w, BODY_BOX_H});
    text->set_clip_text(true);
    if (fit == RowFit::Grow) grow_to_body(*row, *text);
    return row;
}

eng::Label* QuilPanelKit::wrapped(eng::Node& parent, std::string text, eng::Rect2 rect, float size, eng::Color color,
                                  QuilStyle::Bold bold, int lines, eng::HAlign align) {
    eng::Label* l = QuilStyle::label(parent, std::move(text), size, color, rect.position(), bold, align, eng::Wrap::Word);
    l->set_max_lines(lines);
    l->set_size(rect.size());
    return l;
}

eng::Control* QuilPanelKit::figure(eng::Node& parent, const eng::TextureRegion& picture, eng::Rect2 rect,
                                   eng::Color tint) {
    // Without a picture the glyph fills the same rectangle at half its height, in gold whatever
    // the tint. The result is therefore a label or a texture, and callers can rely only on the
    // Control.
    if (!picture.valid()) {
        eng::Label* glyph = QuilStyle::label(parent, "仙", rect.h * 0.5f, QuilStyle::GOLD, rect.position(),
                                             QuilStyle::Bold::Yes);
        glyph->set_align(eng::HAlign::Center, eng::VAlign::Center);
        glyph->set_size(rect.size());
        return glyph;
    }
    auto* pic = parent.make_child<eng::TextureRect>(picture);
    // The picture is only decoration, so it must not take presses meant for the control it lies
    // on.
    pic->set_pointer_filter(eng::PointerFilter::Ignore);
    pic->set_tint(tint);
    pic->set_rect(rect);
    return pic;
}

eng::Panel* QuilPanelKit::framed(eng::Node& parent, eng::Rect2 rect, eng::Color fill, eng::Color border, float width,
                                 float radius) {
    eng::Panel* p = QuilStyle::make_panel(parent, rect, fill);
    // panel_style has no parameter for the width, so the border is set on the box afterwards, and
    // the box then replaces the style make_panel was given.
    eng::StyleBox box = QuilStyle::panel_style(fill, border, radius);
    box.set_border(width, border);
    p->set_style(box);
    return p;
}
